#pragma once
// Engine side of a tween: settings, play state and the time logic shared by
// every kind. Game code holds eng::Tween handles; the TweenEngine (or, for a
// tween placed in a sequence, the sequence) owns the core.
#include <cmath>
#include <functional>
#include <limits>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/TweenId.h"

namespace eng {

class SequenceCore;

class TweenCore : public std::enable_shared_from_this<TweenCore> {
 public:
  // Float time is compared with this tolerance (delays, ends, loop boundaries).
  static constexpr double kEpsilon = 1e-6;

  TweenCore() = default;
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // --- settings -------------------------------------------------------------
  float delay = 0.0f;
  float duration = 0.0f;  // seconds of one loop; the speed when speedBased until startup
  int loops = 1;          // -1 = endless
  LoopType loopType = LoopType::Restart;
  Ease ease = Ease::OutQuad;
  float overshootOrAmplitude = NAN;
  float period = NAN;
  EaseCurve customEase;
  TimeMode timeMode = TimeMode::Scaled;
  TweenId id;
  bool hasTarget = false;
  InstanceId targetId = 0;
  std::weak_ptr<const Object> target;
  bool targetTracked = false;  // false when the target is not owned through a shared_ptr
  bool speedBased = false;
  bool relative = false;
  bool isFrom = false;
  bool autoKill = true;

  std::function<void()> onStart, onUpdate, onStepComplete, onComplete, onKill;
  std::function<void(int)> onWaypointChange;

  // --- state ----------------------------------------------------------------
  SequenceCore* parent = nullptr;  // set when a sequence owns this tween
  long createdFrame = 0;
  bool playing = true;
  bool startedUp = false;  // start values captured
  bool startFired = false;
  bool complete = false;
  bool killed = false;
  double delayElapsed = 0.0;
  double position = 0.0;  // time after the delay, over all loops
  int completedLoops = 0;

  double FullDuration() const {
    if (loops < 0) return std::numeric_limits<double>::infinity();
    return static_cast<double>(duration) * static_cast<double>(loops);
  }
  bool TargetAlive() const;
  float EvaluateEase(float t) const;

  // Engine use. Advances a top-level tween by dt seconds of its clock.
  void Advance(double dt);
  // Moves the playhead to pos (after the delay), applying the value; fires
  // update, step-complete and completion callbacks when fire is set.
  void GotoPosition(double pos, bool fire);
  // Jumps to the end and fires completion (an endless tween ends its current loop).
  void Finish();
  // Marks the tween killed; fires OnKill when fireKill.
  void KillNow(bool fireKill);
  // Back to the start of the first loop, before the delay.
  void ResetToStart(bool applyStartValue);

 protected:
  // Captures start and end values (first time the tween leaves its delay).
  virtual void Startup() {}
  // Writes the value for the eased progress of loop loopIndex; backwards on
  // the return leg of a yoyo loop.
  virtual void Apply(float eased, int loopIndex, bool backwards) = 0;

  // Called by ResetToStart before the start value is applied again.
  virtual void OnRewind() {}

  // Runs a callback (an escaping exception is logged); false when the tween got killed by it.
  bool Fire(const std::function<void()>& fn);
  // A getter, setter or curve threw: logged, and the tween is dropped without callbacks.
  void Fail(const char* what);
  // Captures start values on the first call; false when the tween got killed by OnStart.
  bool EnsureStarted(bool fire);

  bool applyFires = false;  // whether the running Apply may fire callbacks (sequences)

  friend class SequenceCore;
};

// A tween whose startup and apply steps are functions (shortcuts build these).
class FunctionTweenCore : public TweenCore {
 public:
  std::function<void(FunctionTweenCore&)> startup;
  std::function<void(FunctionTweenCore&, float eased, int loopIndex, bool backwards)> apply;

 protected:
  void Startup() override {
    if (startup) startup(*this);
  }
  void Apply(float eased, int loopIndex, bool backwards) override {
    if (apply) apply(*this, eased, loopIndex, backwards);
  }
};

}  // namespace eng
