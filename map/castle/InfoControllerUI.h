#pragma once
// The header block of the castle page: the kingdom's name, the land's money,
// happiness and population, its type's icon and title, and its overall
// upgrade progress, refreshed after each upgrade of its own land.
#include <map>
#include <utility>
#include <vector>

#include "core/save/LandType.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextLabel.h"
#include "map/lands/Land.h"
#include "presentation/localization/TextSO.h"

namespace MainCastle {
class BuildingBase;
}

struct LandTypeUIConfig {
  LandType landType = LandType::Village;
  eng::AssetRef<eng::Sprite> Icon;
  eng::AssetRef<TextSO> TitleText;
};

class InfoControllerUI : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> kingdomText;
  eng::Ref<eng::TextLabel> kingdomTextShadow;
  eng::Ref<eng::TextLabel> incomeText;
  eng::Ref<eng::TextLabel> happinessText;
  eng::Ref<eng::TextLabel> populationText;
  eng::Ref<eng::TextLabel> progressionBarPercentageText;
  eng::Ref<eng::TextLabel> landTitleText;
  eng::Ref<eng::Image> landIcon;
  eng::Ref<eng::Slider> progressionBar;
  std::vector<LandTypeUIConfig> landTypeConfigs;

  void OnCreate() override { InitializeConfigMap(); }
  void OnEnable() override;
  void OnDisable() override;

  // Remembers the land and fills the header from its record.
  void Init(Land& land);
  void SetUI();
  void InitializeConfigMap();
  void SetStaticUI();
  void SetDynamicUI();
  // (levels, maximum levels) of the land by its type.
  std::pair<int, int> GetProgressionValues() const;
  void SetProgressionBar();
  void OnBuildingUpgraded(MainCastle::BuildingBase& building);
  Land* SelectedLand() const { return selectedLand.Get(); }

 private:
  std::map<LandType, LandTypeUIConfig> _configMap;
  eng::Ref<Land> selectedLand;
  bool subscribed_ = false;
};
