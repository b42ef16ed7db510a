#pragma once
// Game-side facade of the frame clock of the current engine.
namespace eng {

class Time {
 public:
  static float DeltaTime();
  static float UnscaledDeltaTime();
  static double Now();
  static double UnscaledNow();
  static long FrameCount();
  static float FixedDeltaTime();
  static void SetFixedDeltaTime(float dt);
  static float TimeScale();
  static void SetTimeScale(float scale);
};

}  // namespace eng
