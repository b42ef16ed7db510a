#pragma once
// The label on a land tile: the kingdom's name (and its shadow copy), the
// land's population, the friend-or-enemy icon and the crown, which shows the
// landlord's portrait on the player's lands other than land 1 and the
// capital. It follows the tile's owner changes, every population change,
// every landlord posting and the opening of the map.
#include <string>

#include "core/save/KingdomFamily.h"
#include "core/state/GameStateDependency.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class Land;

class LandTextHandler : public GameStateDependency {
 public:
  static constexpr float kPlainCrownHeight = 0.85f;
  static constexpr float kPortraitCrownHeight = 0.87f;
  static constexpr float kPortraitCrownScale = 1.5f;

  eng::Ref<eng::TextLabel> _landText;
  eng::Ref<eng::TextLabel> _landShadowText;
  eng::Ref<eng::TextLabel> _populationText;
  eng::Ref<eng::SceneObject> _crown;
  eng::Ref<eng::Image> _humanImage;
  eng::Ref<Land> _myLand;
  eng::AssetRef<eng::Sprite> _crownSprite;
  eng::AssetRef<eng::Sprite> _friendIcon;
  eng::AssetRef<eng::Sprite> _enemyIcon;

  // Finds the crown's image.
  void OnCreate() override;
  // Follows the tile, the population and the landlords, then SetAllUI.
  void OnEnable() override;
  void OnDisable() override;
  void OnStateChangeMapView() override;

  // SetText, SetPopulationText, SetCrown, SetIcon.
  void SetAllUI();
  // Both name labels: the player's kingdom name in capitals, "FREE LAND",
  // "DREADMIRE", or the kingdom's display name.
  void SetText();
  // The land's population in the money format; nothing without a tile.
  void SetPopulationText();
  // Hidden on lands not the player's; else the plain crown or the landlord's
  // portrait (a landlord found dead is cleared and the marker shown).
  void SetCrown();
  // The friend icon on the player's lands, the enemy icon elsewhere.
  void SetIcon();

  // The name a land of that kingdom is shown under.
  static std::string KingdomName(KingdomFamily family);
  eng::Image* CrownImage() const { return _crownImage.Get(); }

 private:
  void OnLandChange();
  void ShowPlainCrown();
  void ShowCrown(const eng::AssetRef<eng::Sprite>& picture, float height, float scale);

  eng::Ref<eng::Image> _crownImage;
  bool _subscribed = false;
};
