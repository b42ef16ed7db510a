/*
 * Keeps two buttons of the village display in step with the unlock state of their buildings and
 * turns a press into opening that building's panel. Enabling runs a full check of both buttons,
 * then the shared unlock event switches single buttons on. Hiding a button is left to the full
 * check, because the event handler only shows.
 */
#include "village/panels/TradeButtonsHandler.h"

#include <fmt/format.h>

#include "core/neighbours/IBuildingFinder.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/UnlockStateHandler.h"
#include "village/buildings/UpgradeableBuilding.h"

namespace {

void Show(const eng::Ref<eng::Button>& button, bool shown) {
  if (eng::Button* b = button.Get()) b->Owner().SetActive(shown);
}

// A missing finder or building counts as locked, so its button stays hidden.
bool Unlocked(BuildingType type) {
  IBuildingFinder* finder = IBuildingFinder::Current();
  const IVillageBuilding* building = finder ? finder->GetBuildingByType(type) : nullptr;
  return building && building->IsUnlocked();
}

}  // namespace

void TradeButtonsHandler::OnEnable() {
  UpdateAllButtonStates();
  UpgradeableBuilding::OnBuildingUnlock->Add<&TradeButtonsHandler::OnBuildingUnlocked>(this);
}

void TradeButtonsHandler::OnDisable() {
  UpgradeableBuilding::OnBuildingUnlock->Remove<&TradeButtonsHandler::OnBuildingUnlocked>(this);
}

void TradeButtonsHandler::UpdateAllButtonStates() {
  Show(_stoneTradeButton, Unlocked(BuildingType::TradePost));
  Show(_foodTradeButton, Unlocked(BuildingType::FoodPost));
}

// Unlocks of other building types match neither test and change nothing.
void TradeButtonsHandler::OnBuildingUnlocked(UpgradeableBuilding* building) {
  if (!building) return;
  if (building->Type() == BuildingType::TradePost) Show(_stoneTradeButton, true);
  if (building->Type() == BuildingType::FoodPost) Show(_foodTradeButton, true);
}

void TradeButtonsHandler::OpenTradeUI(BuildingType buildingType) {
  IBuildingFinder* finder = IBuildingFinder::Current();
  // No finder, no such building and a building that is not upgradeable all end as null here, so
  // the one error below covers them.
  auto* building =
      dynamic_cast<UpgradeableBuilding*>(finder ? finder->GetBuildingByType(buildingType) : nullptr);
  UnlockStateHandler* handler =
      building ? building->GetComponentInChildren<UnlockStateHandler>(true) : nullptr;
  if (!handler) {
    eng::Log::Error(fmt::format("UnlockStateHandler not found in {}", BuildingTypeName(buildingType)), this);
    return;
  }
  handler->ShowUI();
}
