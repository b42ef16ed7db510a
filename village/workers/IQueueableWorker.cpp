/*
 * Moves a queued mover to its point as a chain of tweens on its transform: turn, walk, final turn,
 * then the callbacks. Each stage is tied to that transform, so one kill call reaches whichever is
 * running.
 */
#include "village/workers/IQueueableWorker.h"

#include "engine/scene/Transform.h"

#include <cmath>

#include "engine/tween/Tw.h"

namespace {

// Turns the transform from where it stands to `to` over `duration` seconds.
eng::Tween TurnTo(eng::Transform& t, eng::Quat to, float duration) {
  const eng::Quat from = t.Rotation();
  eng::Transform* target = &t;
  return eng::tw::Value(0, 1, duration,
                        [target, from, to](float f) { target->SetRotation(eng::Quat::Slerp(from, to, f)); })
      .SetTarget(t)
      .SetEase(eng::Ease::Linear);
}

}  // namespace

eng::Quat IQueueableWorker::GetFinalRotation(IQueueableWorker& worker, eng::Vec3 finalPosition) {
  const eng::Transform& t = worker.GetThisGamobject().GetTransform();
  const eng::Vec3 toPoint = finalPosition - t.Position();
  if (toPoint.Magnitude() <= 1e-5f) return t.Rotation();
  eng::Quat look = eng::Quat::LookRotation(toPoint.Normalized());
  // With x at 0 the quaternion is no longer of unit length, hence the second normalizing.
  look.x = 0;
  return look.Normalized();
}

void IQueueableWorker::SetFinalPosition(IQueueableWorker& worker, eng::Transform& newPoint,
                                        bool isDropPoint) {
  eng::Transform& t = worker.GetThisGamobject().GetTransform();
  // An older tween would keep writing to the same transform and fight the new walk.
  eng::tw::Kill(t);
  worker.OnContinue();
  const eng::Quat rotation = GetFinalRotation(worker, newPoint.Position());
  // A quaternion and its negative are the same turn, hence the absolute value. The 0.999999 limit
  // is about 0.16 degrees.
  if (std::abs(eng::Quat::Dot(t.Rotation(), rotation)) < kAlignedDot) TurnTo(t, rotation, kTurnDuration);
  IQueueableWorker* mover = &worker;
  eng::Transform* point = &newPoint;
  eng::Transform* self = &t;
  // The third argument is a speed here: 20 units at speed 10 take 2 seconds.
  eng::tw::Move(t, newPoint.Position(), static_cast<float>(worker.GetSpeedFromBase()))
      .SetSpeedBased()
      .SetEase(eng::Ease::Linear)
      .SetTarget(t)
      .OnComplete([mover, point, self, isDropPoint] {
        TurnTo(*self, point->Rotation(), kFinalTurnDuration).OnComplete([mover, isDropPoint] {
          mover->OnWaiting();
          if (isDropPoint) mover->OnWeCameFirst();
        });
      });
}
