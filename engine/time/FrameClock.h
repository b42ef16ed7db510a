#pragma once
// The frame clock: frame time, scaled running time, unscaled time, frame
// count, fixed step and time scale. Advanced once per frame by Engine::Step.
namespace eng {

class FrameClock {
 public:
  // Frame time (scaled); during fixed steps it reads the fixed step length.
  float DeltaTime() const { return inFixedStep_ ? fixedDelta_ : delta_; }
  float UnscaledDeltaTime() const { return unscaledDelta_; }
  // Scaled running time of this frame (during fixed steps: the fixed-step time).
  double Now() const { return inFixedStep_ ? fixedTime_ : time_; }
  double UnscaledNow() const { return unscaledTime_; }
  float FixedDeltaTime() const { return fixedDelta_; }
  void SetFixedDeltaTime(float dt);
  long FrameCount() const { return frame_; }
  float TimeScale() const { return timeScale_; }
  // Clamped to 0..100.
  void SetTimeScale(float scale);
  // Running time of the fixed-step clock.
  double FixedTime() const { return fixedTime_; }
  bool InFixedStep() const { return inFixedStep_; }

  // Longest frame the clock accepts; longer frames are cut to it.
  float MaxDelta = 1.0f / 3;

  // Engine use (step 1): starts the next frame.
  void Advance(float dt);
  // Engine use (step 5): true while another fixed step fits into the running
  // time; advances the fixed-step clock and enters the fixed step.
  bool BeginFixedStep();
  void EndFixedStep() { inFixedStep_ = false; }

 private:
  float delta_ = 0;
  float unscaledDelta_ = 0;
  double time_ = 0;
  double unscaledTime_ = 0;
  double fixedTime_ = 0;
  float fixedDelta_ = 0.02f;
  float timeScale_ = 1;
  long frame_ = 0;
  bool inFixedStep_ = false;
};

}  // namespace eng
