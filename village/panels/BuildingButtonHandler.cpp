/*
 * Decides which building shortcuts are visible and opens a building's panel when one is clicked.
 * Unlock events update the button of the one building they carry, while tutorial events recheck
 * the three managed kinds through the same SetButtonActivationState. The listeners live from
 * OnEnable to OnDisable, and OnStart does the first check.
 */
#include "village/panels/BuildingButtonHandler.h"

#include <fmt/format.h>

#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/save/TutorialData.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/BuildingTypeNames.h"
#include "village/buildings/UnlockStateHandler.h"
#include "village/buildings/UpgradeableBuilding.h"

void BuildingButtonHandler::OnEnable() {
  UpgradeableBuilding::OnBuildingUnlock->Add<&BuildingButtonHandler::SetButtonActivationState>(this);
  // CheckAllBuildingActivations is overloaded, so the cast is needed to pick the version without
  // parameters; OnDisable must name the same one to remove it.
  ITycoonTutorialManager::OnSubstepFinished->Add<static_cast<void (BuildingButtonHandler::*)()>(
      &BuildingButtonHandler::CheckAllBuildingActivations)>(this);
  ITycoonTutorialManager::OnStepFinished->Add<static_cast<void (BuildingButtonHandler::*)()>(
      &BuildingButtonHandler::CheckAllBuildingActivations)>(this);
}

void BuildingButtonHandler::OnDisable() {
  UpgradeableBuilding::OnBuildingUnlock->Remove<&BuildingButtonHandler::SetButtonActivationState>(this);
  ITycoonTutorialManager::OnSubstepFinished->Remove<static_cast<void (BuildingButtonHandler::*)()>(
      &BuildingButtonHandler::CheckAllBuildingActivations)>(this);
  ITycoonTutorialManager::OnStepFinished->Remove<static_cast<void (BuildingButtonHandler::*)()>(
      &BuildingButtonHandler::CheckAllBuildingActivations)>(this);
}

void BuildingButtonHandler::OnStart() {
  // The events report changes only, so buildings unlocked earlier need this first pass.
  CheckAllBuildingActivations();
}

void BuildingButtonHandler::CheckAllBuildingActivations() {
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  if (!finder) return;
  // A kind with no registered building yields null here, which SetButtonActivationState ignores,
  // leaving its button as it was.
  for (BuildingType type : {BuildingType::Carriage, BuildingType::Stoneyard, BuildingType::House})
    SetButtonActivationState(finder->GetRecord(type).Building.Get());
}

void BuildingButtonHandler::SetButtonActivationState(UpgradeableBuilding* building) {
  if (!building) return;
  eng::Button* button = GetButtonForBuilding(*building);
  if (!button) return;
  const GameData* game = BaseBuilding::Game();
  const TutorialData* tutorial = game ? game->Tutorial.get() : nullptr;
  const bool completed = tutorial && tutorial->TycoonStepsCompleted;
  // The Carriage need not wait for the whole tutorial: at step 2 sub-step 1 it is still hidden, at
  // step 2 sub-step 2 it may show, and from step 3 on the sub-step no longer matters. Without
  // tutorial data both conditions are false and the button is hidden.
  const bool carriageEarly =
      building->Type() == BuildingType::Carriage && tutorial &&
      ((tutorial->TycoonStep == 2 && tutorial->TycoonSubStep > 1) || tutorial->TycoonStep > 2);
  button->Owner().SetActive(building->IsUnlocked() && (completed || carriageEarly));
}

eng::Button* BuildingButtonHandler::GetButtonForBuilding(const UpgradeableBuilding& building) const {
  switch (building.Type()) {
    case BuildingType::Carriage:
      return _carriageButton.Get();
    case BuildingType::House:
      return _houseButton.Get();
    case BuildingType::Stoneyard:
      return _stoneyardButton.Get();
    // Other kinds have no button managed here, so their unlock events change nothing.
    default:
      return nullptr;
  }
}

// The index must be the numeric value of a BuildingType, as it is cast directly. A missing finder,
// building or UnlockStateHandler all end in the same logged error.
void BuildingButtonHandler::OnButtonClicked(int buildingTypeIndex) {
  const auto type = static_cast<BuildingType>(buildingTypeIndex);
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  UpgradeableBuilding* building = finder ? finder->GetRecord(type).Building.Get() : nullptr;
  UnlockStateHandler* handler =
      building ? building->GetComponentInChildren<UnlockStateHandler>(true) : nullptr;
  if (!handler) {
    eng::Log::Error(fmt::format("UnlockStateHandler not found in {}", BuildingTypeName(type)));
    return;
  }
  handler->ShowUI();
}
