/*
 * Turns elapsed time into a playhead position, a loop index and an eased value, and fires the
 * callbacks due on the way. Advance uses up the delay and passes the rest to GotoPosition, which
 * runs startup on first use, applies the value and then reports progress. Finish and ResetToStart
 * reach the two ends through the same method. A callback may kill the tween or drop its last
 * owner, so killed is checked again after callbacks and self holds the core meanwhile.
 */
#include "engine/tween/TweenCore.h"

#include <algorithm>
#include <exception>
#include <string>

#include "engine/log/Log.h"

namespace eng {

bool TweenCore::TargetAlive() const {
  if (!hasTarget || !targetTracked) return true;
  auto t = target.lock();
  return t && t->IsAlive();
}

float TweenCore::EvaluateEase(float t) const {
  if (customEase) return customEase(std::clamp(t, 0.0f, 1.0f));
  return ::eng::EvaluateEase(ease, t, overshootOrAmplitude, period);
}

bool TweenCore::Fire(const std::function<void()>& fn) {
  if (fn) {
    auto copy = fn;  // the callback may replace or clear itself
    try {
      copy();
    } catch (const std::exception& e) {
      Log::Exception(std::string("Tween callback threw: ") + e.what());
    } catch (...) {
      Log::Exception("Tween callback threw an unknown exception");
    }
  }
  return !killed;
}

void TweenCore::Fail(const char* what) {
  Log::Exception(std::string("Tween stopped, its value step threw: ") + what);
  KillNow(false);
}

bool TweenCore::EnsureStarted(bool fire) {
  if (!startedUp) {
    // Set before the call, so Startup is not run again if it throws or re-enters.
    startedUp = true;
    try {
      Startup();
    } catch (const std::exception& e) {
      Fail(e.what());
      return false;
    } catch (...) {
      Fail("unknown exception");
      return false;
    }
  }
  // Tracked apart from startup: a silent move captures the start values, and OnStart still fires
  // on the first move that allows callbacks.
  if (fire && !startFired) {
    startFired = true;
    if (!Fire(onStart)) return false;
  }
  return !killed;
}

void TweenCore::GotoPosition(double pos, bool fire) {
  if (killed) return;
  auto self = shared_from_this();  // callbacks may drop the last owner
  if (!EnsureStarted(fire)) return;

  const double full = FullDuration();
  if (pos < 0.0) pos = 0.0;
  bool atEnd = std::isfinite(full) && pos >= full - kEpsilon;
  if (atEnd) pos = full;
  position = pos;

  int loopIndex = 0;
  // At the end t stays 1 on the last loop. With duration 2 and 3 loops, dividing position 6 would
  // give loop 3 at t = 0 and show the start value.
  double t = 1.0;
  if (duration <= 0.0f) {
    loopIndex = loops > 0 ? loops - 1 : 0;
  } else if (atEnd) {
    loopIndex = loops - 1;
  } else {
    double q = pos / duration;
    // Position 5 with duration 2 gives q = 2.5, so loop 2 at t = 0.5. The cap keeps the cast
    // within int range.
    loopIndex = static_cast<int>(std::min(std::floor(q), 2.0e9));
    t = std::clamp(q - loopIndex, 0.0, 1.0);
  }
  const bool backwards = loopType == LoopType::Yoyo && loopIndex % 2 == 1;
  const float raw = static_cast<float>(backwards ? 1.0 - t : t);
  applyFires = fire;
  try {
    Apply(EvaluateEase(raw), loopIndex, backwards);
  } catch (const std::exception& e) {
    Fail(e.what());
  } catch (...) {
    Fail("unknown exception");
  }
  applyFires = false;
  if (killed) return;

  int done = 0;
  if (atEnd) {
    done = loops;
  } else if (duration > 0.0f) {
    // The tolerance counts a boundary missed by rounding: position 1.9999995 with duration 1 gives
    // 2 completed loops.
    done = static_cast<int>(std::min(std::floor((pos + kEpsilon) / duration), 2.0e9));
    if (loops > 0) done = std::min(done, loops);
  }
  if (!atEnd) complete = false;
  if (!fire) {
    // Syncs the count silently, so loops skipped by this move do not fire OnStepComplete later.
    completedLoops = done;
    return;
  }
  if (!Fire(onUpdate)) return;
  // One long step fires once per boundary crossed: going from 0.5 to 3.2 with duration 1 makes
  // three calls.
  while (completedLoops < done) {
    ++completedLoops;
    if (!Fire(onStepComplete)) return;
  }
  completedLoops = done;
  if (atEnd && !complete) {
    // Set before the callback, so a nested Complete returns early instead of firing again.
    complete = true;
    Fire(onComplete);
  }
}

void TweenCore::Advance(double dt) {
  if (killed || !playing || complete) return;
  auto self = shared_from_this();
  if (delayElapsed < delay) {
    delayElapsed += dt;
    if (delayElapsed < delay - kEpsilon) return;
    // Time beyond the delay is played in the same step: delay 0.5, 0.4 elapsed and dt 0.3 leave
    // 0.2.
    dt = std::max(0.0, delayElapsed - delay);
    delayElapsed = delay;
  }
  GotoPosition(position + dt, true);
  if (killed) return;
  if (complete) {
    playing = false;
    if (autoKill) KillNow(true);
  }
}

void TweenCore::Finish() {
  if (killed || complete) return;
  auto self = shared_from_this();
  if (!TargetAlive()) {
    KillNow(false);
    return;
  }
  if (!EnsureStarted(true)) return;
  // Makes an endless tween finite, since FullDuration would be infinite: position 2.5 with
  // duration 1 gives 3 loops. It follows EnsureStarted because startup may still change the
  // duration.
  if (loops < 0) loops = (duration > 0.0f ? static_cast<int>(std::floor(position / duration)) : 0) + 1;
  delayElapsed = delay;
  GotoPosition(FullDuration(), true);
  playing = false;
}

void TweenCore::KillNow(bool fireKill) {
  if (killed) return;
  auto self = shared_from_this();
  // Set before OnKill runs, so a kill from inside the callback returns at once.
  killed = true;
  playing = false;
  if (fireKill && onKill) {
    auto copy = onKill;
    try {
      copy();
    } catch (const std::exception& e) {
      Log::Exception(std::string("Tween kill callback threw: ") + e.what());
    } catch (...) {
      Log::Exception("Tween kill callback threw an unknown exception");
    }
  }
}

void TweenCore::ResetToStart(bool applyStartValue) {
  delayElapsed = 0.0;
  completedLoops = 0;
  complete = false;
  OnRewind();
  // A tween that never started is left alone, as moving it would capture its start values too
  // early. Startup and OnStart are not repeated after a reset.
  if (applyStartValue && startedUp && !killed) GotoPosition(0.0, false);
  position = 0.0;
}

}  // namespace eng
