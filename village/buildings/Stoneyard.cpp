#include "village/buildings/Stoneyard.h"

#include <algorithm>
#include <cmath>

#include "core/neighbours/IRemoveRubbleManager.h"
#include "core/save/GameData.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeExpand.h"

void Stoneyard::OnStart() {
  SpawnerBuilding::OnStart();
  _OnCapacityStateChanged(this);
}

void Stoneyard::OnEnable() {
  SpawnerBuilding::OnEnable();
  for (auto* event : {&UpgradeableBuilding::OnCurrentCapacityChanged, &UpgradeCapacity::OnCapacityUp,
                      &UpgradeExpand::OnExpandUp})
    refresh_.emplace_back(
        event, (*event)->Add([this](UpgradeableBuilding* b) { _OnCapacityStateChanged(b); }, this));
}

void Stoneyard::OnDisable() {
  for (auto& [event, sub] : refresh_) (*event)->Remove(sub);
  refresh_.clear();
  SpawnerBuilding::OnDisable();
}

void Stoneyard::_OnCapacityStateChanged(UpgradeableBuilding* building) {
  if (building == this) _CheckWarnings();
}

double Stoneyard::GetRatio() const {
  if (Capacity() <= 0) return 0;
  return std::clamp(CurrentCapacity / Capacity(), 0.0, 1.0);
}

void Stoneyard::_CheckWarnings() {
  const bool full = std::abs(Capacity() - CurrentCapacity) < 1;
  if (eng::SceneObject* warning = _warningObject.Get(); warning && warning->ActiveSelf() != full) {
    warning->SetActive(full);
    if (full)
      if (GameData* game = Game()) game->SetInt(kFullCountKey, game->GetInt(kFullCountKey, 0) + 1);
  }
  if (eng::SceneObject* particle = _fullParticle.Get()) particle->SetActive(full);
  if (eng::SceneObject* button = _removeRubbleObject.Get())
    button->SetActive(GetRatio() >= kRemoveRubbleRatio);
}

void Stoneyard::OnRemoveRubbleButtonClicked() {
  if (IRemoveRubbleManager* rubble = IRemoveRubbleManager::Current()) rubble->ActivatePopUp();
}
