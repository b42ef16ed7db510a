/*
 * Turns each finished production bar into one cut stone, and passes the building's speed on to
 * that bar. OnCreate has to find the bar before OnEnable can subscribe to it, and OnDisable takes
 * the subscriptions back in reverse order. Unlocking leads to the starting carts only if it also
 * completes the tutorial sub-step.
 */
#include "village/stone/StoneCutting.h"

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "village/stone/InitialVehicles.h"
#include "village/upgrades/BaseUpgradeButton.h"

void StoneCutting::OnCreate() {
  LoadingHandler = GetComponent<::LoadingHandler>();
}

void StoneCutting::OnEnable() {
  SpawnerBuilding::OnEnable();
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Add<&StoneCutting::_OnProductionCycleComplete>(this);
  BaseUpgradeButton::OnBuildingUpdate->Add<&StoneCutting::_OnBuildingUpgrade>(this);
}

void StoneCutting::OnDisable() {
  BaseUpgradeButton::OnBuildingUpdate->Remove<&StoneCutting::_OnBuildingUpgrade>(this);
  if (::LoadingHandler* bar = LoadingHandler.Get())
    bar->OnUpdateFinished.Remove<&StoneCutting::_OnProductionCycleComplete>(this);
  SpawnerBuilding::OnDisable();
}

void StoneCutting::SetSpeed(UpgradeableBuilding* building) {
  SpawnerBuilding::SetSpeed(building);
  // Calls for another building, or while speed is not active, end with the base class's work and
  // leave the bar as it was.
  if (building != this || !IsSpeedActive) return;
  const DataManager* data = DataManager::Instance();
  const auto row = data ? data->GetUpgradeData(BuildingUpgradeType::Speed, Id) : nullptr;
  if (::LoadingHandler* bar = LoadingHandler.Get(); bar && row)
    bar->SetData(Speed, row->baseValue, row->maxValue);
}

void StoneCutting::_OnProductionCycleComplete() {
  if (::LoadingHandler* bar = LoadingHandler.Get()) bar->ActivateLoadingBar(false);
  if (auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance())
    inventory->AddItem(InventoryItemTypes::STONE_CUT, 1);
  // Raised even when there is no inventory to take the item, so listeners hear of every finished
  // bar.
  OnStoneCutCreated->Raise(InventoryItemTypes::STONE_CUT, 1);
}

void StoneCutting::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  // The state is tested first because CompleteCurrentSubStep changes the tutorial; in the other
  // order any state change could complete the sub-step.
  if (state == BuildingState::Unlocked &&
      CompleteCurrentSubStep(&ITycoonSubStepHolder::UnlockStonecutSubStep))
    _CreateInitialVehicles();
}

void StoneCutting::_CreateInitialVehicles() {
  CreateInitialVehicles(*this, Id, kHireKey);
}

void StoneCutting::_OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type) {
  // The event carries upgrades of other buildings and types too; only this building's Speed
  // upgrade counts.
  if (building == this && type == BuildingUpgradeType::Speed) UpgradeBuilding();
}
