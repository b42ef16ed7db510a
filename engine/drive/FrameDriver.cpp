/*
 * Turns frame counts, durations and conditions into single engine steps, and stops early once the
 * engine has quit.
 */
#include "engine/drive/FrameDriver.h"

#include <cmath>

#include "engine/Engine.h"

namespace eng {

FrameDriver::FrameDriver(Engine& engine, float defaultDt)
    : engine_(&engine), dt_(defaultDt), rate_(1.0 / defaultDt) {}

// dt_ is rounded to float, so rate_ takes the whole number directly to keep long durations exact.
FrameDriver::FrameDriver(Engine& engine, int framesPerSecond)
    : engine_(&engine), dt_(1.0f / static_cast<float>(framesPerSecond)), rate_(framesPerSecond) {}

void FrameDriver::Frames(long n) {
  Frames(n, dt_);
}

void FrameDriver::Frames(long n, float dt) {
  for (long i = 0; i < n && !engine_->HasQuit(); ++i) engine_->Step(dt);
}

void FrameDriver::Seconds(double s) {
  if (s <= 0) return;
  // A hair of tolerance so that 0.5 s at 1/64 is exactly 32 frames.
  Frames(static_cast<long>(std::ceil(s * rate_ - 1e-9)));
}

bool FrameDriver::Until(const std::function<bool()>& pred, double maxSeconds) {
  // Tested before any step, so a condition that already holds costs no frame, even with maxSeconds
  // at 0.
  if (pred()) return true;
  int limit = static_cast<int>(std::ceil(maxSeconds / dt_ - 1e-9));
  for (int i = 0; i < limit && !engine_->HasQuit(); ++i) {
    engine_->Step(dt_);
    if (pred()) return true;
  }
  return false;
}

}  // namespace eng
