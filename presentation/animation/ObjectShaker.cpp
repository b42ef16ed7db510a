/*
 * Runs a routine on enabling that alternates Shake with a pause, moving the object around the
 * local position stored just before the routine starts.
 */
#include "presentation/animation/ObjectShaker.h"

#include <cmath>

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void ObjectShaker::OnEnable() {
  originalPosition = GetTransform().LocalPosition();
  StartRoutine(ShakeLoop());
}

eng::Routine ObjectShaker::ShakeLoop() {
  for (;;) {
    co_await Shake();
    if (intervalTime <= 0) co_return;
    co_await eng::WaitSeconds(intervalTime);
  }
}

eng::Routine ObjectShaker::Shake() {
  isShaking = true;
  float elapsed = 0;
  while (elapsed < shakeDuration) {
    const auto t = static_cast<float>(eng::Time::Now());
    GetTransform().SetLocalPosition(originalPosition + eng::Vec3(shakeRange * std::sin(t * shakeSpeed),
                                                                 shakeRange * std::cos(t * shakeSpeed), 0));
    elapsed += eng::Time::DeltaTime();
    co_await eng::NextFrame();
  }
  // The last offset is still shakeRange long, whatever the angle, so the object has to be put back
  // explicitly.
  GetTransform().SetLocalPosition(originalPosition);
  isShaking = false;
}
