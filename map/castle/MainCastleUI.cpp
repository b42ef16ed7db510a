/*
 * Prepares the castle page for the land selected on the map each time it is enabled: the landlord
 * slot gets the land, its economy data is cached and a new visit record is started. The
 * information button depends on that cached data, and the close handler sends the record.
 */
#include "map/castle/MainCastleUI.h"

#include <string>

#include "engine/log/Log.h"
#include "map/castle/BuildingBase.h"
#include "map/castle/iPanelUI.h"
#include "map/economy/LandEconomy.h"
#include "map/landlord/LandOwner.h"
#include "map/lands/Land.h"
#include "map/panel/LandCanvasHandler.h"

void MainCastleUI::FarmUI::SetActive(bool active) {
  if (eng::SceneObject* panel = uiPanel.Get()) panel->SetActive(active);
  if (!active) return;
  if (MainCastle::BuildingBase* b = earningBtn.Get()) b->Init(true);
}

void MainCastleUI::CastleUI::SetActive(bool active) {
  // These SetActive methods are not virtual; each calls its base's by name, so a city group
  // handles earning, then population, then attack and defence.
  FarmUI::SetActive(active);
  if (MainCastle::BuildingBase* b = populationBtn.Get(); active && b) b->Init(true);
}

void MainCastleUI::CityUI::SetActive(bool active) {
  CastleUI::SetActive(active);
  if (!active) return;
  if (MainCastle::BuildingBase* b = attackBtn.Get()) b->Init(true);
  if (MainCastle::BuildingBase* b = defenceBtn.Get()) b->Init(true);
}

void MainCastleUI::OnEnable() {
  InitWithLandType();
}

void MainCastleUI::InitWithLandType() {
  // Cleared before the land is looked up, so that without a land the information button finds no
  // data instead of the previous land's.
  economyData = nullptr;
  const LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance();
  Land* land = panel ? panel->GetSelectedLand() : nullptr;
  if (!land) return;
  if (LandOwner* slot = selectedLandOwner.Get()) slot->SelectedLand = land;
  if (LandEconomy* economy = land->GetComponent<LandEconomy>()) economyData = economy->economyData();
  const save::Ptr<LandData> record = land->GetLandData();
  // Starts from an empty record so that nothing gathered on an earlier visit is sent with this
  // one.
  visit_ = LandUpgradeEventData{};
  visit_.land_id = std::to_string(land->LandID());
  visit_.land_type = record ? LandTypeName(record->LandType) : "";
}

void MainCastleUI::OnClick_IButton() {
  if (!economyData) {
    eng::Log::Error("The castle page has no land's economy; the information panel stays closed.", this);
    return;
  }
  if (iPanelUI* info = iPanel.Get()) info->Init(*economyData);
}

void MainCastleUI::OnClickCloseUI() {
  if (IQuillonEventManager* publisher = IQuillonEventManager::Current())
    publisher->SendLandUpgradeEvent(visit_);
}
