#pragma once
// The conquest reward pop-up's view: the money and population the conquered
// land brings (after the level's conquest factors), the reward multiplier
// that the rewarded button offers ("Get x3") and, once the dice board is
// open, the conquest dice. It is filled while the land still has its old
// owner; a small land (id 4 or more) below the level's money floor is
// topped up first so that it brings at least the floor.
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "map/lands/Land.h"
#include "presentation/localization/TextSO.h"

class NewLandConqueredUI : public eng::Component {
 public:
  // The money floor of the map levels 2, 3 and 4; every other level has 500.
  static constexpr int kLevel2Floor = 1500;
  static constexpr int kLevel3Floor = 2000;
  static constexpr int kLevel4Floor = 3000;
  static constexpr int kOtherFloor = 500;
  // Lands below this id keep their money as it is.
  static constexpr int kFirstToppedUpLand = 4;

  eng::Ref<eng::TextLabel> normalDiceText;
  eng::Ref<eng::TextLabel> normalMoneyText;
  eng::Ref<eng::TextLabel> normalPopulationText;
  eng::Ref<eng::TextLabel> rewardMultiplierText;
  eng::Ref<eng::TextLabel> rewardShadowMultiplierText;
  // The word in front of the multiplier.
  eng::AssetRef<TextSO> getText;
  // The land being shown.
  eng::Ref<Land> selectedLand;

  // Fills the pop-up for the land (nothing without one).
  void SetUI(Land* land);
  void SetActive(bool active);
  // The money floor of the map's current level.
  static int GetDefaultLandMoney();
  struct Factors {
    double money = 1;
    double population = 1;
  };
  // The factors the land's money and population are multiplied by when the
  // player takes it from its present owner: the free-land factors of the
  // map's level for a free land, the enemy ones otherwise.
  static Factors GetConquestFactors(const Land& land);
  // The dice a conquest gives at the map's current level (at least 1):
  // "LandConquerDiceReward_Map1" to "..._Map3" for levels 1 to 3, "..._Map4" above.
  static int GetLandDiceCount();
};
