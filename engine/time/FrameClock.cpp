#include "engine/time/FrameClock.h"

#include <algorithm>

namespace eng {

void FrameClock::SetFixedDeltaTime(float dt) {
  fixedDelta_ = std::max(dt, 0.0001f);
}

void FrameClock::SetTimeScale(float scale) {
  timeScale_ = std::clamp(scale, 0.0f, 100.0f);
}

void FrameClock::Advance(float dt) {
  unscaledDelta_ = std::clamp(dt, 0.0f, MaxDelta);
  delta_ = unscaledDelta_ * timeScale_;
  time_ += delta_;
  unscaledTime_ += unscaledDelta_;
  ++frame_;
}

bool FrameClock::BeginFixedStep() {
  // A small tolerance keeps float step lengths from losing a step to rounding.
  if (fixedTime_ + fixedDelta_ > time_ + 1e-6) return false;
  fixedTime_ += fixedDelta_;
  inFixedStep_ = true;
  return true;
}

}  // namespace eng
