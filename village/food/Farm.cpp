/*
 * Ties the farm to the shared building-upgrade event while it is enabled, so that its Speed
 * upgrades advance its look. It also draws a free crop slot at random for callers, without
 * reserving it: the caller marks the slot as assigned.
 */
#include "village/food/Farm.h"

#include "engine/scene/Transform.h"

#include "engine/random/Random.h"
#include "village/food/CompleteSubStepWhenCurrent.h"
#include "village/food/CropCreator.h"
#include "village/upgrades/BaseUpgradeButton.h"

void Farm::OnEnable() {
  SpawnerBuilding::OnEnable();
  BaseUpgradeButton::OnBuildingUpdate->Add<&Farm::_OnBuildingUpgrade>(this);
}

void Farm::OnDisable() {
  BaseUpgradeButton::OnBuildingUpdate->Remove<&Farm::_OnBuildingUpgrade>(this);
  SpawnerBuilding::OnDisable();
}

CropCreator* Farm::GetFreeCropCreator() const {
  std::vector<CropCreator*> free;
  for (const eng::Ref<CropCreator>& slot : _cropCreators) {
    CropCreator* crop = slot.Get();
    if (crop && crop->Owner().ActiveInHierarchy() && !crop->IsProducing && !crop->IsAssigned)
      free.push_back(crop);
  }
  if (free.empty()) return nullptr;
  // The return above ensures that there is at least one candidate here; with three free slots the
  // index comes from 0, 1 and 2.
  return free[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
}

void Farm::_OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type) {
  // The event is raised for other buildings too, hence the identity test.
  if (building == this && type == BuildingUpgradeType::Speed) UpgradeBuilding();
}

void Farm::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  // The sub-step completes when the countdown starts, not when the farm unlocks.
  if (state == BuildingState::Countdown)
    CompleteSubStepWhenCurrent([](ITycoonSubStepHolder& s) { return s.UnlockFarmSubStep(); });
  if (state == BuildingState::Unlocked)
    if (eng::SceneObject* part = _destroyedPart.Get()) part->SetActive(false);
}
