#pragma once
// The captions on a building widget's buttons: the building's title and the
// land's current value of what the building raises.
#include <string>

#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"
#include "map/castle/CastleUpgradeTypes.h"
#include "presentation/localization/TextSO.h"

class Land;
namespace MainCastle {
class BuildingBase;
}

class UpButtonDetail : public eng::Component {
 public:
  eng::Ref<eng::TextLabel> title_info;
  eng::Ref<eng::TextLabel> title_rv;
  eng::Ref<eng::TextLabel> upgrade_Value_info;
  eng::Ref<eng::TextLabel> upgrade_Value_Rv;
  eng::AssetRef<TextSO> earningTextSO;
  eng::AssetRef<TextSO> populationTextSO;
  eng::AssetRef<TextSO> attackTextSO;
  eng::AssetRef<TextSO> defenseTextSO;

  void Init(const MainCastle::BuildingBase& building);
  void UpdateUI(const Land* land, LandUpgradeType type);
  // "<caption>: <value>" of the land for the type ("" for any other type).
  std::string GetCurrentUpgradeValue(const Land* land, LandUpgradeType type) const;
};
