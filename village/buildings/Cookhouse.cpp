/*
 * Turns delivered stock into food, one unit per finished cycle of the loading bar. DeliverProduct
 * raises CurrentCapacity while the inventory's food is below Capacity, and the end of a cycle
 * takes one unit back out, pays for it and adds one food to the inventory. The fill amount and the
 * full warning therefore measure the inventory's food, not CurrentCapacity. The bar's listener is
 * bound on enable or at start, and released on disable.
 */
#include "village/buildings/Cookhouse.h"

#include <cmath>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "core/save/GameData.h"
#include "engine/core/CompatMath.h"
#include "village/food/CompleteSubStepWhenCurrent.h"
#include "village/loading/LoadingHandler.h"
#include "village/upgrades/BaseUpgradeButton.h"
#include "village/workers/WorkerQueueGenerator.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

int Food() {
  const InventoryController* inventory = InventoryController::Instance();
  return inventory ? inventory->GetQuantity(InventoryItemTypes::FOOD) : 0;
}

}  // namespace

::LoadingHandler* Cookhouse::LoadingHandler() const {
  return GetComponent<::LoadingHandler>();
}

void Cookhouse::OnEnable() {
  SpawnerBuilding::OnEnable();
  BindBar();
  BaseUpgradeButton::OnBuildingUpdate->Add<&Cookhouse::_OnBuildingUpgrade>(this);
}

void Cookhouse::OnStart() {
  SpawnerBuilding::OnStart();
  // A second try for a bar that was not found on enable; if one was bound, BindBar returns at
  // once.
  if (IsActiveAndEnabled()) BindBar();
}

void Cookhouse::BindBar() {
  // A second listener on the same bar would pay and produce twice per cycle.
  if (bar_) return;
  bar_ = LoadingHandler();
  if (::LoadingHandler* bar = bar_.Get())
    bar->OnUpdateFinished.Add<&Cookhouse::_OnProductionCycleComplete>(this);
}

void Cookhouse::OnDisable() {
  if (::LoadingHandler* bar = bar_.Get())
    bar->OnUpdateFinished.Remove<&Cookhouse::_OnProductionCycleComplete>(this);
  // Clearing the reference lets the next enable bind again, since BindBar skips while it is set.
  bar_.Reset();
  BaseUpgradeButton::OnBuildingUpdate->Remove<&Cookhouse::_OnBuildingUpgrade>(this);
  SpawnerBuilding::OnDisable();
}

void Cookhouse::SetSpeed(UpgradeableBuilding* building) {
  // The call can name another building, whose speed must not reach this bar.
  if (!IsSpeedActive || building != this) return;
  SpawnerBuilding::SetSpeed(building);
  const DataManager* data = DataManager::Instance();
  const auto row = data ? data->GetUpgradeData(BuildingUpgradeType::Speed, Id) : nullptr;
  if (::LoadingHandler* bar = LoadingHandler(); bar && row)
    bar->SetData(Speed, row->baseValue, row->maxValue);
}

void Cookhouse::_OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type) {
  if (building == this && type == BuildingUpgradeType::Capacity) UpgradeBuilding();
}

void Cookhouse::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  if (state != BuildingState::Unlocked) return;
  if (eng::SceneObject* part = _destroyedPart.Get()) part->SetActive(false);
  CompleteSubStepWhenCurrent([](ITycoonSubStepHolder& s) { return s.UnlockCookhouseSubStep(); });
}

void Cookhouse::DeliverProduct() {
  // The comparison is strict: with a capacity of 10, a delivery counts at 9 food but not at 10.
  if (Capacity() > Food()) AddToCurrentCapacity(1);
}

void Cookhouse::_OnProductionCycleComplete() {
  if (::LoadingHandler* bar = LoadingHandler()) bar->ActivateLoadingBar(false);
  if (WorkerQueueGenerator* queue = _queueManager.Get()) queue->SetNewPositionsWorkers();
  // Without stock the cycle still hides the bar and moves the queue up, but it pays nothing and
  // makes no food.
  if (CurrentCapacity <= 0) return;
  PayFirstLand(eng::CompatMath::ToInt(GetEarning()));
  ShowMoneyText();
  if (InventoryController* inventory = InventoryController::Instance())
    inventory->AddItem(InventoryItemTypes::FOOD, 1);
  OnFoodCreated->Raise(InventoryItemTypes::FOOD, 1);
  AddToCurrentCapacity(-1);
}

float Cookhouse::GetFillAmount() const {
  // Avoids dividing by zero. Otherwise 5 food with a capacity of 20 gives 0.25, and food above the
  // capacity gives more than 1.
  if (Capacity() <= 0) return 0;
  return static_cast<float>(Food()) / static_cast<float>(Capacity());
}

void Cookhouse::CheckIsCapacityFull() {
  // The warning starts one unit early: with a capacity of 10 it is hidden at 8 food and shown at
  // 9.
  _SetActiveWarningObject(std::abs(static_cast<float>(Capacity()) - static_cast<float>(Food())) <= 1);
}

bool Cookhouse::IsFullWarningShown() const {
  const eng::SceneObject* warning = _warningObject.Get();
  return warning && warning->ActiveSelf();
}

void Cookhouse::_SetActiveWarningObject(bool isActive) {
  eng::SceneObject* warning = _warningObject.Get();
  // Leaving when nothing changes makes the saved count below grow once per appearance of the
  // warning, not once per check.
  if (!warning || warning->ActiveSelf() == isActive) return;
  warning->SetActive(isActive);
  if (!isActive) return;
  if (GameData* game = Game()) game->SetInt(kFullCountKey, game->GetInt(kFullCountKey, 0) + 1);
}
