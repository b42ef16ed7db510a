#pragma once
// Drives an engine's frame loop with a fixed frame time: the play mode at the
// game's 60 frames a second, tests at 1/64 s (dyadic, so sums of frame times
// are exact). Time passes only through it, so a run replays exactly.
#include <functional>

namespace eng {

class Engine;

class FrameDriver {
 public:
  explicit FrameDriver(Engine& engine, float defaultDt = 1.0f / 64);
  // Frames of 1 / framesPerSecond s, counted exactly at that rate (the play mode's 60).
  FrameDriver(Engine& engine, int framesPerSecond);

  void Frames(long n);
  void Frames(long n, float dt);
  // ceil(s x frames per second) frames.
  void Seconds(double s);
  // Runs frames until pred() is true (checked after every frame); false when
  // maxSeconds of frames passed first. Never hangs.
  bool Until(const std::function<bool()>& pred, double maxSeconds);

  float Dt() const { return dt_; }
  void SetDt(float dt) {
    dt_ = dt;
    rate_ = 1.0 / dt;
  }
  void SetEngine(Engine& engine) { engine_ = &engine; }
  // The engine it drives.
  Engine& Target() const { return *engine_; }

 private:
  Engine* engine_;
  float dt_;
  double rate_;  // frames a second
};

}  // namespace eng
