/*
 * Keeps the look of the stone yard in step with its stored stone. Changes of stone, capacity or
 * expansion all lead to one refresh, which updates the warnings, the dump heap and the brick
 * stacks in turn. The refresh needs the bricks handler, so it does nothing until the start step
 * has made it.
 */
#include "village/buildings/Stoneyard.h"

#include <algorithm>
#include <cmath>

#include "core/neighbours/IRemoveRubbleManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/save/GameData.h"
#include "engine/tween/Tw.h"
#include "village/stone/InitialVehicles.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeExpand.h"

void Stoneyard::OnStart() {
  SpawnerBuilding::OnStart();
  _stoneYardBricksHandler = std::make_unique<StoneYardBricksHandler>(
      static_cast<int>(Capacity()), static_cast<int>(CurrentCapacity), static_cast<int>(_bricks.size()));
  // Draws the first view, since refreshes raised before the handler existed were ignored.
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
  // Each subscription is kept with its event so it is removed from the right one; clearing the
  // list lets the next enable start afresh.
  for (auto& [event, sub] : refresh_) (*event)->Remove(sub);
  refresh_.clear();
  SpawnerBuilding::OnDisable();
}

void Stoneyard::_OnCapacityStateChanged(UpgradeableBuilding* building) {
  if (building != this || !_stoneYardBricksHandler) return;
  _CheckWarnings();
  _UpdateDumpVisuals();
  // The handler must take the new amounts before the brick step reads its status.
  _stoneYardBricksHandler->UpdateCapacity(static_cast<int>(Capacity()), static_cast<int>(CurrentCapacity));
  _UpdateBrickVisuals();
}

void Stoneyard::_UpdateDumpVisuals() {
  eng::Transform* dump = _dump.Get();
  if (!dump) return;
  const eng::Vec3 scale = dump->LocalScale();
  // A ratio of 0.4 gives height 0.4, while 0.02 is raised to 0.1; width and depth stay as they
  // are.
  const float height = std::clamp(static_cast<float>(GetRatio()), kMinDumpHeight, 1.0f);
  eng::tw::Scale(*dump, {scale.x, height, scale.z}, kDumpSeconds);
}

void Stoneyard::_UpdateBrickVisuals() {
  const std::vector<bool> shown = _stoneYardBricksHandler->GetBricksStatus();
  for (std::size_t i = 0; i < _bricks.size() && i < shown.size(); ++i) {
    eng::SceneObject* stack = _bricks[i].Get();
    if (!stack || stack->ActiveSelf() == shown[i]) continue;
    // Staggers the stacks: index 0 moves at once, index 3 after 0.05 x 3 = 0.15 s.
    const float delay = kBrickGap * static_cast<float>(i);
    eng::Transform& t = stack->GetTransform();
    if (shown[i]) {
      stack->SetActive(true);
      eng::tw::Scale(t, 1.0f, kBrickSeconds).SetEase(eng::Ease::OutBack).SetDelay(delay);
    } else {
      // The stack may be destroyed before the tween ends, so the callback holds a reference and
      // checks it. Switching the stack off waits for the end, or the shrinking would not be seen.
      const eng::Ref<eng::SceneObject> ref(stack);
      eng::tw::Scale(t, 0.0f, kBrickSeconds).SetEase(eng::Ease::InBack).SetDelay(delay).OnComplete([ref] {
        if (eng::SceneObject* s = ref.Get()) {
          s->SetActive(false);
          s->GetTransform().SetLocalScale({kHiddenBrickScale, kHiddenBrickScale, kHiddenBrickScale});
        }
      });
    }
  }
}

void Stoneyard::StartCrane1Animation(float loadingTime, Vehicle* vehicle) {
  if (CraneAnimation* crane = _crane1.Get()) crane->StartAnimation(loadingTime, vehicle);
}

void Stoneyard::StartCrane2Animation(float loadingTime, Vehicle* vehicle) {
  if (CraneAnimation* crane = _crane2.Get()) crane->StartAnimation(loadingTime, vehicle);
}

void Stoneyard::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  if (state == BuildingState::Unlocked) CompleteCurrentSubStep(&ITycoonSubStepHolder::UnlockStoneyardSubStep);
}

double Stoneyard::GetRatio() const {
  // Returns early so that the division below never meets a capacity of 0.
  if (Capacity() <= 0) return 0;
  return std::clamp(CurrentCapacity / Capacity(), 0.0, 1.0);
}

void Stoneyard::_CheckWarnings() {
  // With capacity 100, a stored 99.5 counts as full and 99 does not.
  const bool full = std::abs(Capacity() - CurrentCapacity) < 1;
  if (eng::SceneObject* warning = _warningObject.Get(); warning && warning->ActiveSelf() != full) {
    warning->SetActive(full);
    // Counted inside the change check, so refreshes while the warning stays up add nothing.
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
