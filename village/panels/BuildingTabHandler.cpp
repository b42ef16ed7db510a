/*
 * Keeps one building panel open at a time and runs what belongs to its opening. OpenTab stores the
 * building, notifies it, activates the panel mapped to its type and then starts the effects for
 * that type. The order matters, because the effects and the OnActivated event take their panel
 * from _activeBuildingCanvas, which the activation step sets. Button lookups through
 * GetActiveUpgradeData search that same panel.
 */
#include "village/panels/BuildingTabHandler.h"

#include "core/state/GameStateManager.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/House.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeEarningUp.h"
#include "village/upgrades/UpgradeExpand.h"
#include "village/upgrades/UpgradeHireWorker.h"
#include "village/upgrades/UpgradeSpeedUp.h"

void BuildingTabHandler::OnCreate() {
  FillPanelMap();
}

void BuildingTabHandler::FillPanelMap() {
  // The map holds copies of the panel fields, so a field assigned later is not seen until this
  // runs again. The assignment replaces all former entries, so filling twice leaves no leftovers.
  _buildingPanelMap = {
      {BuildingType::Carriage, _carriagePanel},
      {BuildingType::Stoneyard, _stoneyardPanel},
      {BuildingType::StoneCutting, _stoneCuttingPanel},
      {BuildingType::House, _housePanel},
      {BuildingType::Cookhouse, _cookhousePanel},
      {BuildingType::Watermill, _watermillPanel},
      {BuildingType::Farm, _farmPanel},
      {BuildingType::TradePost, _tradePostPanel},
      {BuildingType::FoodPost, _foodPostPanel},
      {BuildingType::TownHall, _townHallPanel},
      {BuildingType::Barracks, _barracksPanel},
      {BuildingType::Royalhouse, _royalhousePanel},
      {BuildingType::Sawmill, _sawmillPanel},
      {BuildingType::Blacksmith, _blackSmithPanel},
      {BuildingType::RoyalGarden, _royalGardenPanel},
      {BuildingType::Tavern, _tavernPanel},
  };
}

void BuildingTabHandler::OpenTab(UpgradeableBuilding& selectedBuilding) {
  _selectedBuilding = &selectedBuilding;
  // The building is told before any panel is switched: while this call runs,
  // GetActiveBuildingCanvas still gives the previous panel, or null on the first opening.
  selectedBuilding.OnUpgradePanelOpen();
  ActivateSelectedBuildingPanel(selectedBuilding.Type());
  HandlePanelActivationEffects(selectedBuilding);
}

void BuildingTabHandler::ActivateSelectedBuildingPanel(BuildingType type) {
  // A host made in code gets its panels after its creation step.
  if (_buildingPanelMap.empty() || !_buildingPanelMap.begin()->second) FillPanelMap();
  // Hiding every mapped panel first means no earlier panel stays visible beneath the new one.
  // Types without a panel are skipped.
  for (auto& [kind, panel] : _buildingPanelMap)
    if (BuildingCanvas* p = panel.Get()) p->Owner().SetActive(false);
  const auto at = _buildingPanelMap.find(type);
  if (at == _buildingPanelMap.end() || !at->second) return;
  at->second->Owner().SetActive(true);
  _activeBuildingCanvas = at->second;
}

void BuildingTabHandler::OpenWithEffect(BuildingCanvas& panel) {
  if (UITabOpenerEffect* opener = _uITabOpenerEffect.Get())
    opener->OnActivated(panel.SelectedTransform(), panel.SelectedHeight);
}

void BuildingTabHandler::HandlePanelActivationEffects(UpgradeableBuilding& building) {
  BuildingCanvas* panel = _activeBuildingCanvas.Get();
  if (!panel) return;
  switch (building.Type()) {
    case BuildingType::House:
      OpenWithEffect(*panel);
      // The cast gives null for a building that is not a House, and SetHouseName then leaves the
      // label as it was.
      SetHouseName(dynamic_cast<House*>(&building));
      break;
    case BuildingType::TradePost:
      if (OrderHandler* orders = _orderStoneHandler.Get()) orders->OnActivated();
      break;
    case BuildingType::FoodPost:
      if (OrderHandler* orders = _orderFoodHandler.Get()) orders->OnActivated();
      break;
    case BuildingType::Royalhouse:
      if (GameStateManager* states = GameStateManager::Instance())
        states->ChangeState(GameStates::ADMINISTRATIVE_VIEW);
      break;
    default:
      OpenWithEffect(*panel);
      break;
  }
  // Raised after the type's own branch has run, so listeners act last.
  OnActivated->Raise(panel);
}

namespace {

// Searches the panel's object and its children. T must derive from BaseUpgradeButton, since the
// found pointer is returned as that base.
template <class T>
BaseUpgradeButton* FirstOf(const BuildingCanvas& panel) {
  const auto found = panel.Owner().GetComponentsInChildren<T>();
  return found.empty() ? nullptr : found.front();
}

}  // namespace

// Searches anew on every call. On a panel with two UpgradeSpeedUp buttons, Speed gives the first
// one in the search order.
BaseUpgradeButton* BuildingTabHandler::GetActiveUpgradeData(BuildingUpgradeType selectedType) const {
  const BuildingCanvas* panel = _activeBuildingCanvas.Get();
  if (!panel) return nullptr;
  switch (selectedType) {
    case BuildingUpgradeType::Earning:
      return FirstOf<UpgradeEarningUp>(*panel);
    case BuildingUpgradeType::Speed:
      return FirstOf<UpgradeSpeedUp>(*panel);
    case BuildingUpgradeType::Hire:
      return FirstOf<UpgradeHireWorker>(*panel);
    case BuildingUpgradeType::Capacity:
      return FirstOf<UpgradeCapacity>(*panel);
    case BuildingUpgradeType::Expand:
      return FirstOf<UpgradeExpand>(*panel);
  }
  return nullptr;
}

void BuildingTabHandler::SetHouseName(House* selectedHouse) {
  if (eng::TextLabel* text = _houseNameText.Get(); text && selectedHouse)
    text->SetText(selectedHouse->GetName());
}
