#include "engine/drive/FrameDriver.h"

#include <cmath>

#include "engine/Engine.h"

namespace eng {

FrameDriver::FrameDriver(Engine& engine, float defaultDt) : engine_(&engine), dt_(defaultDt) {}

void FrameDriver::Frames(int n) {
  Frames(n, dt_);
}

void FrameDriver::Frames(int n, float dt) {
  for (int i = 0; i < n && !engine_->HasQuit(); ++i) engine_->Step(dt);
}

void FrameDriver::Seconds(double s) {
  if (s <= 0) return;
  // A hair of tolerance so that 0.5 s at 1/64 is exactly 32 frames.
  int n = static_cast<int>(std::ceil(s / dt_ - 1e-9));
  Frames(n);
}

bool FrameDriver::Until(const std::function<bool()>& pred, double maxSeconds) {
  if (pred()) return true;
  int limit = static_cast<int>(std::ceil(maxSeconds / dt_ - 1e-9));
  for (int i = 0; i < limit && !engine_->HasQuit(); ++i) {
    engine_->Step(dt_);
    if (pred()) return true;
  }
  return false;
}

}  // namespace eng
