/*
 * Moves a chicken through an endless walk and rest cycle split between a routine and the frame
 * update. The routine picks targets and times the rests, while OnUpdate does the moving and
 * turning; _isMoving and _targetPosition are what they share.
 */
#include "village/food/ChickenRandomMovement.h"

#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/time/Time.h"

void ChickenRandomMovement::OnStart() {
  if (!_animator) _animator = GetComponentInChildren<eng::Animator>(true);
  StartRoutine(Wander());
}

eng::Vec3 ChickenRandomMovement::ChooseTarget() {
  // Half the range to each side, so a rangeX of 10 gives -5 to 5 in local space; the height is
  // kept.
  const float x = _random.Range(-rangeX / 2, rangeX / 2);
  const float z = _random.Range(-rangeZ / 2, rangeZ / 2);
  return {x, GetTransform().LocalPosition().y, z};
}

void ChickenRandomMovement::SetWalking(bool walking) {
  _isMoving = walking;
  if (eng::Animator* animator = _animator.Get()) animator->SetBool(IsWalkingParameter, walking);
}

eng::Routine ChickenRandomMovement::Wander() {
  for (;;) {
    _targetPosition = ChooseTarget();
    SetWalking(true);
    // This wait ends only because OnUpdate keeps closing the distance, so the walking flag must be
    // set before it.
    co_await eng::WaitUntil(std::function<bool()>([this] {
      return eng::Vec3::Distance(GetTransform().LocalPosition(), _targetPosition) < kArrivedDistance;
    }));
    SetWalking(false);
    co_await eng::WaitSeconds(_random.Range(waitTimeMin, waitTimeMax));
  }
}

void ChickenRandomMovement::OnUpdate() {
  if (!_isMoving) return;
  eng::Transform& t = GetTransform();
  const float dt = eng::Time::DeltaTime();
  t.SetLocalPosition(eng::Vec3::MoveTowards(t.LocalPosition(), _targetPosition, moveSpeed * dt));
  const eng::Vec3 direction = _targetPosition - t.LocalPosition();
  // On the target there is no direction left to normalize, so the last heading stays.
  if (direction.SqrMagnitude() == 0) return;
  // The fraction grows with frame time, and the clamp stops a long frame from turning past the
  // heading.
  t.SetLocalRotation(eng::Quat::Slerp(t.LocalRotation(), eng::Quat::LookRotation(direction.Normalized()),
                                      std::clamp(rotationSpeed * dt, 0.0f, 1.0f)));
}
