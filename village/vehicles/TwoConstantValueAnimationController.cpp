/*
 * Switches an animator between two named states as its mover stops and goes: enabling finds the
 * mover and subscribes to its two events, and disabling unsubscribes again. Without a mover or an
 * animator it stays idle.
 */
#include "village/vehicles/TwoConstantValueAnimationController.h"

#include "engine/scene/SceneObject.h"
#include "village/vehicles/Vehicle.h"

void TwoConstantValueAnimationController::OnCreate() {
  _animator = GetComponent<eng::Animator>();
}

void TwoConstantValueAnimationController::OnEnable() {
  _parentVehicle = FindVehicleInParents(GetTransform());
  if (Vehicle* vehicle = _parentVehicle.Get()) {
    vehicle->OnStoppedAction.Add<&TwoConstantValueAnimationController::PlayPassiveAnimation>(this);
    vehicle->OnContinueAction.Add<&TwoConstantValueAnimationController::PlayActiveAnimation>(this);
  }
}

// Works on the mover remembered at enabling instead of searching again, so the handlers come off
// the same object they were added to even if this one has since moved under another parent.
void TwoConstantValueAnimationController::OnDisable() {
  if (Vehicle* vehicle = _parentVehicle.Get()) {
    vehicle->OnStoppedAction.Remove<&TwoConstantValueAnimationController::PlayPassiveAnimation>(this);
    vehicle->OnContinueAction.Remove<&TwoConstantValueAnimationController::PlayActiveAnimation>(this);
  }
}

Vehicle* TwoConstantValueAnimationController::FindVehicleInParents(const eng::Transform& transform) {
  return transform.Owner().GetComponentInParent<Vehicle>();
}

void TwoConstantValueAnimationController::PlayActiveAnimation() {
  if (eng::Animator* animator = _animator.Get()) animator->Play(_activeStateName);
}

void TwoConstantValueAnimationController::PlayPassiveAnimation() {
  if (eng::Animator* animator = _animator.Get()) animator->Play(_passiveStateName);
}
