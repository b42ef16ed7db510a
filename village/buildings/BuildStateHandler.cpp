/*
 * Links a building's build object to the build panel. The stone price is written once at start,
 * and both a tap on the object and its button end in OnClicked, which asks the building manager to
 * open the panel.
 */
#include "village/buildings/BuildStateHandler.h"

#include <string>

#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildStateHandler::OnStart() {
  Building = FindBuilding();
  if (eng::Button* button = BuildButton.Get())
    button->OnClick.AddListener([this] { OnBuildButtonPressed(); });
  const UpgradeableBuilding* building = Building.Get();
  const auto row = building ? building->GetBuildingData() : nullptr;
  // A building without a row, or no building at all, shows a price of 0.
  if (eng::TextLabel* text = BuildStoneText.Get()) text->SetText(std::to_string(row ? row->stoneUnlock : 0));
}

void BuildStateHandler::OnDestroy() {
  if (eng::Button* button = BuildButton.Get()) button->OnClick.RemoveAllListeners();
}

void BuildStateHandler::OnClicked() {
  UpgradeableBuilding* building = Building.Get();
  BuildingManager* manager = BuildingManager::RegisteredInstance();
  if (building && manager) manager->ActivateBuildCanvas(*building);
}

void BuildStateHandler::OnBuildButtonPressed() {
  const UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  // Only the button makes this check; a tap on the collider reaches OnClicked directly.
  const bool needsClickable =
      building->Type() == BuildingType::Farm || building->Type() == BuildingType::House;
  if (needsClickable && !building->IsClickable()) return;
  OnClicked();
}
