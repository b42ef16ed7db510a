/*
 * Maps a worker's current state to an animation and passes it to the Animator cached in OnCreate.
 * While that reference is empty, calls do nothing.
 */
#include "village/workers/WorkerAnimationController.h"

#include "engine/scene/Transform.h"

#include "village/workers/WorkerState.h"

void WorkerAnimationController::OnCreate() {
  _animator = GetComponent<eng::Animator>();
}

void WorkerAnimationController::ChangeAnimation(const WorkerState& state) {
  // The casts test the runtime type, so a class derived from IdleState would also take this
  // branch.
  if (dynamic_cast<const IdleState*>(&state))
    PlayAnimation(WalkingState());
  else if (dynamic_cast<const SeedState*>(&state))
    PlayAnimation(PlantHarvestState());
  else if (dynamic_cast<const HarvestState*>(&state) || dynamic_cast<const FoodTradeState*>(&state))
    PlayAnimation(CarryingWalkingState());
}

void WorkerAnimationController::ChangeAnimationSpeed(float baseSpeed) {
  // A base speed of 5 gives an animator speed of 1, and 10 gives 2.
  if (eng::Animator* animator = _animator.Get()) animator->SetSpeed(baseSpeed / 5);
}

void WorkerAnimationController::CustomPlayAnimation(std::string_view stateName) {
  if (eng::Animator* animator = _animator.Get()) animator->Play(stateName);
}

void WorkerAnimationController::PlayAnimation(int stateHash) {
  if (eng::Animator* animator = _animator.Get()) animator->Play(stateHash);
}
