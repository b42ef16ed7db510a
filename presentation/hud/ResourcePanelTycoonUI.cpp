/*
 * Keeps the village resource counters in step with the inventory and the buildings. Enabling
 * refreshes all of them; after that, inventory events and the building upgrade handlers refresh
 * just the affected ones. Food and water are more than plain counts: food is compared with the
 * cookhouse's capacity, and water supply with the demand of the unlocked houses, which also
 * decides whether the watermill is blocked. Clicks on the stone and water icons open the matching
 * building's tab if no popup or transaction is in the way.
 */
#include "presentation/hud/ResourcePanelTycoonUI.h"

#include <fmt/format.h>

#include "engine/tween/Tw.h"

#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/IBuildingManager.h"
#include "core/neighbours/ILumenParametersUpdater.h"
#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "presentation/popup/PopUpManager.h"

using Wrenfall::InventoryPlugin::InventoryController;

namespace {

// Null when no finder is registered or it returns no building; callers must check.
IVillageBuilding* Building(BuildingType type) {
  IBuildingFinder* finder = IBuildingFinder::Current();
  return finder ? finder->GetBuildingByType(type) : nullptr;
}

template <class T>
T* BuildingAs(BuildingType type) {
  // Also null when the building exists but is not a T, so one check covers both cases.
  return dynamic_cast<T*>(Building(type));
}

// A missing inventory reads as 0, not as an error.
int Quantity(InventoryItemTypes type) {
  const InventoryController* inventory = InventoryController::Instance();
  return inventory ? inventory->GetQuantity(type) : 0;
}

}  // namespace

void ResourcePanelTycoonUI::OnEnable() {
  // A duplicate of the singleton neither refreshes nor subscribes.
  if (IsDuplicate()) return;
  RefreshAllResourceTexts();
  const IVillageBuilding* watermill = Building(BuildingType::Watermill);
  if (eng::SceneObject* panel = WaterPanelObject.Get())
    panel->SetActive(watermill && watermill->IsUnlocked());
}

void ResourcePanelTycoonUI::OnStart() {
  // A set inventory_ means the subscription is already made, so a second start cannot add the
  // handler twice.
  if (IsDuplicate() || inventory_) return;
  if (InventoryController* inventory = InventoryController::Instance()) {
    inventory->OnInventoryChanged.Add<&ResourcePanelTycoonUI::OnInventoryChanged>(this);
    // Kept so that OnDestroy unsubscribes from this same inventory, even if Instance() has changed
    // by then.
    inventory_ = eng::Ref<InventoryController>(inventory);
  }
}

// The subscription lasts until here, not until disable, so the texts also follow changes while the
// panel is hidden.
void ResourcePanelTycoonUI::OnDestroy() {
  if (InventoryController* inventory = inventory_.Get())
    inventory->OnInventoryChanged.Remove<&ResourcePanelTycoonUI::OnInventoryChanged>(this);
  inventory_.Reset();
  Singleton<ResourcePanelTycoonUI>::OnDestroy();
}

void ResourcePanelTycoonUI::RefreshAllResourceTexts() {
  OnFoodChanged();
  OnStoneCutChanged();
  OnStoneBrokeChanged();
  OnSoldierChanged();
  // Water follows after kWaterRefreshDelay, so its texts are not yet current when this method
  // returns.
  eng::tw::After(
      *this, kWaterRefreshDelay, [this] { OnWaterChanged(); }, eng::TimeMode::Scaled);
}

double ResourcePanelTycoonUI::GetWaterCapacity() const {
  const IVillageBuilding* watermill = Building(BuildingType::Watermill);
  return watermill ? watermill->Capacity() : 0;
}

void ResourcePanelTycoonUI::OnInventoryChanged(InventoryItemTypes type, std::int32_t) {
  switch (type) {
    case InventoryItemTypes::STONE_CUT:
      OnStoneCutChanged();
      break;
    case InventoryItemTypes::STONE_BROKE:
      OnStoneBrokeChanged();
      break;
    case InventoryItemTypes::FOOD:
      OnFoodChanged();
      break;
    case InventoryItemTypes::SOLDIER:
      OnSoldierChanged();
      break;
    default:
      break;
  }
}

void ResourcePanelTycoonUI::OnBuildingUpgraded(IVillageBuilding* building) {
  if (!building) return;
  switch (building->Type()) {
    case BuildingType::Cookhouse:
      OnFoodChanged();
      break;
    case BuildingType::Watermill:
      OnWaterChanged();
      // The panel may have been hidden in OnEnable while the watermill was locked; an upgrade of
      // it shows the panel without another enable.
      if (eng::SceneObject* panel = WaterPanelObject.Get()) panel->SetActive(true);
      break;
    case BuildingType::House:
      OnWaterChanged();
      break;
    default:
      break;
  }
}

void ResourcePanelTycoonUI::OnHouseUpgrade() {
  OnWaterChanged();
}

void ResourcePanelTycoonUI::SetCount(const eng::Ref<eng::TextLabel>& label, InventoryItemTypes type) {
  eng::TextLabel* l = label.Get();
  if (!l) return;
  l->SetText(Utility::FormatCash(Quantity(type)));
  _animationHandler.PlayAnimation(&l->GetTransform());
}

void ResourcePanelTycoonUI::OnStoneCutChanged() {
  SetCount(StoneCutText, InventoryItemTypes::STONE_CUT);
}

void ResourcePanelTycoonUI::OnStoneBrokeChanged() {
  SetCount(StoneBrokeText, InventoryItemTypes::STONE_BROKE);
}

void ResourcePanelTycoonUI::OnSoldierChanged() {
  SetCount(SoldierText, InventoryItemTypes::SOLDIER);
}

void ResourcePanelTycoonUI::OnFoodChanged() {
  eng::TextLabel* label = FoodText.Get();
  // The text needs both amount and capacity, so without a cookhouse the old text stays.
  ICookhouse* cookhouse = BuildingAs<ICookhouse>(BuildingType::Cookhouse);
  if (!label || !cookhouse) return;
  const double food = Quantity(InventoryItemTypes::FOOD);
  const double capacity = cookhouse->Capacity();
  // A capacity of 0 would divide by zero; the ratio is then 0 and the low colour is used.
  const double ratio = capacity > 0 ? food / capacity : 0;
  cookhouse->CheckIsCapacityFull();
  label->SetText(fmt::format("{:.1f} / {:.1f}", food, capacity));
  // The lower bounds are inclusive: with capacity 10, food 4 is low, 5 is mid and 8 is high.
  label->SetColor(ratio < 0.5 ? kFoodLowColor : ratio < 0.8 ? kFoodMidColor : kFoodHighColor);
  _animationHandler.PlayAnimation(&label->GetTransform());
}

void ResourcePanelTycoonUI::OnWaterChanged() {
  eng::TextLabel* current = WaterCurrentText.Get();
  eng::TextLabel* limit = WaterLimitText.Get();
  IWatermill* watermill = BuildingAs<IWatermill>(BuildingType::Watermill);
  if (!current || !limit || !watermill) return;
  const double supply = watermill->Capacity();
  double demand = 0;
  if (IBuildingFinder* finder = IBuildingFinder::Current()) {
    // Locked houses use no water, so only unlocked ones add to the demand.
    for (const IHouse* house : finder->Houses())
      if (house && house->IsUnlocked()) demand += house->GetWaterConsumption();
  }
  // Equality still counts as supplied: supply 10 with demand 10 is not blocked, with demand 10.5
  // it is.
  const bool blocked = supply < demand;
  watermill->ChangeWatermillBlocker(blocked);

  const eng::Color colour = blocked ? kBlockedColor : kSuppliedColor;
  current->SetColor(colour);
  eng::TextLabel* withUnit = WatermillText.Get();
  if (withUnit) withUnit->SetColor(colour);
  current->SetText(watermill->IsUnlocked() ? fmt::format("{:.1f}", supply) : "0.0");
  limit->SetText(fmt::format("{:.1f}", demand));
  if (withUnit) withUnit->SetText(fmt::format("{:.1f} kL", supply));
  _animationHandler.PlayAnimation(&current->GetTransform());
  _animationHandler.PlayAnimation(&limit->GetTransform());
  // The fraction is cut off, so a supply of 12.7 is passed on as 12.
  if (ILumenParametersUpdater* parameters = ILumenParametersUpdater::Current())
    parameters->UpdateWater(static_cast<int>(supply));
}

// Refuses while a popup or transaction is active, and until the tutorial's tycoon steps are
// completed. Missing game or tutorial data refuses too, whereas a missing popup manager does not.
bool ResourcePanelTycoonUI::CanOpenPopup() const {
  const PopUpManager* popUps = PopUpManager::RegisteredInstance();
  if (popUps && popUps->IsPopUpActive()) return false;
  if (*PopUpManager::IsTransactionActive) return false;
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Tutorial && game->Tutorial->TycoonStepsCompleted;
}

void ResourcePanelTycoonUI::OnStoneIconClicked() {
  ActivateBuildingTab(BuildingType::StoneCutting);
}

void ResourcePanelTycoonUI::OnWatermillIconClicked() {
  ActivateBuildingTab(BuildingType::Watermill);
}

void ResourcePanelTycoonUI::ActivateBuildingTab(BuildingType type) {
  if (!CanOpenPopup()) return;
  IVillageBuilding* building = Building(type);
  // A locked building has its click ignored before the game state is touched.
  if (!building || !building->IsUnlocked()) return;
  // The state changes before the tab is activated. Each step is skipped on its own if its manager
  // is missing.
  if (GameStateManager* states = GameStateManager::Instance()) states->ChangeState(GameStates::TYCOON);
  if (IBuildingManager* buildings = IBuildingManager::Current()) buildings->ActivateTabHandler(*building);
}
