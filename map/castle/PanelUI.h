#pragma once
// The castle page's host of a player land's building widgets: it shows the
// widgets the land's curves offer (popping in one after the other) and the
// detail view of one widget, whose own upgrade button pays and upgrades.
#include <map>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/localization/TextSO.h"

class LandOwner;
namespace MainCastle {
class BuildingBase;
class BarracksPanel;
class FarmPanel;
class FortressPanel;
class MinePanel;
class TownHallPanel;
}  // namespace MainCastle

class PanelUI : public eng::Component {
 public:
  static constexpr float kPopInDelay = 0.075f;
  static constexpr float kPopInTime = 0.5f;

  eng::Ref<eng::SceneObject> panelObject;
  eng::Ref<eng::Image> panelImage;
  eng::Ref<eng::TextLabel> titleText;
  eng::Ref<eng::Button> upgradeButton;
  eng::Ref<LandOwner> selectedLandOwner;
  eng::Ref<eng::TextLabel> upgradeCostText;
  eng::Ref<eng::TextLabel> levelText;
  eng::Ref<eng::TextLabel> detailText;
  eng::Ref<eng::TextLabel> detailInfoText;
  eng::AssetRef<TextSO> levelTextSO;
  eng::Ref<MainCastle::BuildingBase> TownHall;
  eng::Ref<MainCastle::BuildingBase> Barracks;
  eng::Ref<MainCastle::BuildingBase> Mines;
  eng::Ref<MainCastle::BuildingBase> Fortress;
  eng::Ref<MainCastle::BuildingBase> Farm;
  // The land the page shows.
  int LandID = 0;
  eng::Ref<MainCastle::BuildingBase> SelectedBuilding;

  // Remembers the widgets and their scales and hides them (the builder
  // calls it once the widgets are set); binds the detail view's button.
  void Setup();
  void OnEnable() override;
  void OnDestroy() override;

  // Loads the shown land into the building widgets.
  void SetLandData();
  void InitBuildings();
  void SetActiveBuildings();
  // The detail view of the widget.
  void Init(MainCastle::BuildingBase* building);
  void UpdatePanelAfterUpgrade();
  void OnUpgradeButtonPressed();
  void SetTitle(const eng::AssetRef<TextSO>& text);
  void SetDetail(const eng::AssetRef<TextSO>& text);
  void SetDetailInfo(const std::string& text);
  void SetPanelImage(const eng::AssetRef<eng::Sprite>& sprite);
  void SetPanelActive(bool active);
  void SetLevelText(int current);
  int GetTownHallLevel() const;
  LandOwner* GetSelectedLandOwner() const;
  MainCastle::FarmPanel* GetFarmPanel() const;
  MainCastle::BarracksPanel* GetBarracksPanel() const;
  MainCastle::FortressPanel* GetFortressPanel() const;
  MainCastle::MinePanel* GetMinesPanel() const;
  MainCastle::TownHallPanel* GetTownHallPanel() const;

 private:
  void _SetUpgradeCostText();
  void _SetUpgradeInteractable();
  void _DeductMoney(float cost);

  std::vector<eng::Ref<MainCastle::BuildingBase>> _allBuildings;
  std::map<const MainCastle::BuildingBase*, eng::Vec3> _originalScales;
  bool _bound = false;
};
