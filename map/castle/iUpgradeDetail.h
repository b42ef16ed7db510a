#pragma once
// One row of the castle page's information panel: a building's icon and
// title, its level ("LVL. <stored level + 1>") and its current and next value.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "map/castle/CastleUpgradeTypes.h"

class Land;
namespace MainCastle {
class BuildingBase;
}

class iUpgradeDetail : public eng::Component {
 public:
  eng::Ref<eng::Image> iconImg;
  eng::Ref<eng::TextLabel> titleTxt;
  eng::Ref<eng::TextLabel> currentLevel;
  eng::Ref<eng::TextLabel> currentValue;
  eng::Ref<eng::TextLabel> nextValue;
  LandUpgradeType upType = LandUpgradeType::Earning;
  eng::Ref<MainCastle::BuildingBase> upgradeButton;
  eng::Ref<Land> selectedLand;

  void Init(bool active);
  void OnEnable() override;
  void UpdateUI();
  std::string GetUpgradeLevel() const;
  std::string GetCurrentUpgradeValue() const;
  std::string GetNextUpgradeValue() const;
};
