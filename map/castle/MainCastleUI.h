#pragma once
// The castle page's controller: each time the page shows it points the
// landlord slot at the land chosen on the map, keeps that land's curves for
// the information panel and opens the visit's land_upgrade record, which
// the building widgets fill and the close button sends.
#include "core/neighbours/IQuillonEventManager.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/SceneObject.h"

class iPanelUI;
class LandEconomySO;
class LandOwner;
namespace MainCastle {
class BuildingBase;
}

class MainCastleUI : public Singleton<MainCastleUI> {
 public:
  // Groups of widgets by land kind (kept for the designers; nothing shows them).
  struct FarmUI {
    eng::Ref<eng::SceneObject> uiPanel;
    eng::Ref<MainCastle::BuildingBase> earningBtn;
    void SetActive(bool active);
  };
  struct CastleUI : FarmUI {
    eng::Ref<MainCastle::BuildingBase> populationBtn;
    void SetActive(bool active);
  };
  struct CityUI : CastleUI {
    eng::Ref<MainCastle::BuildingBase> attackBtn;
    eng::Ref<MainCastle::BuildingBase> defenceBtn;
    void SetActive(bool active);
  };

  eng::Ref<iPanelUI> iPanel;
  FarmUI farmUI;
  CastleUI castleUI;
  CityUI cityUI;
  eng::Ref<LandOwner> selectedLandOwner;
  eng::AssetRef<LandEconomySO> economyData;

  void OnEnable() override;
  void InitWithLandType();
  // The information panel of the land's upgrades.
  void OnClick_IButton();
  // Sends the visit's record.
  void OnClickCloseUI();
  int GetTownHallLevel() const { return 1; }
  // The record of this visit.
  LandUpgradeEventData& Visit() { return visit_; }

 private:
  LandUpgradeEventData visit_;
};
