#pragma once
// Handle to a running tween, sequence or delayed call. A handle is weak: once
// the tween was killed or finished (with auto-kill on) it is inactive and every
// call on it does nothing. Setters return the handle for chaining.
#include <cmath>
#include <concepts>
#include <functional>
#include <memory>

#include "engine/core/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/TweenId.h"

namespace eng {

class TweenCore;
class SequenceCore;

class Tween {
 public:
  using Fn = std::function<void()>;

  Tween() = default;
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(core) {}

  // Default OutQuad. overshootOrAmplitude: Back overshoot (1.70158), Elastic
  // amplitude, Flash count; period: Elastic period, Flash decay. NaN = default.
  Tween& SetEase(Ease ease, float overshootOrAmplitude = NAN, float period = NAN);
  Tween& SetEase(EaseCurve curve);
  // Any curve object with float Evaluate(float) const (a designer curve).
  template <class Curve>
  requires requires(const Curve& c, float t) {
    { c.Evaluate(t) } -> std::convertible_to<float>;
  } && std::copy_constructible<Curve> Tween& SetEase(const Curve& curve) {
    return SetEase(EaseCurve([curve](float t) { return static_cast<float>(curve.Evaluate(t)); }));
  }
  Tween& SetDelay(float seconds);
  // n = -1: endless. Yoyo counts each direction as one loop.
  Tween& SetLoops(int n, LoopType type = LoopType::Restart);
  Tween& SetTimeMode(TimeMode mode);
  Tween& SetId(TweenId id);
  // The tween dies with its target: once the target is gone it is dropped without callbacks.
  Tween& SetTarget(const Object& target);
  // The duration given is a speed (units per second); the duration becomes
  // distance / speed, fixed when the tween starts.
  Tween& SetSpeedBased(bool speedBased = true);
  // The end value is an offset from the start value.
  Tween& SetRelative(bool relative = true);
  // Plays from the given value to the current one.
  Tween& From();
  Tween& SetAutoKill(bool autoKill);

  Tween& OnStart(Fn fn);
  Tween& OnUpdate(Fn fn);
  Tween& OnStepComplete(Fn fn);
  Tween& OnComplete(Fn fn);
  Tween& OnKill(Fn fn);
  Tween& OnWaypointChange(std::function<void(int)> fn);

  // complete = false: only OnKill fires. complete = true: jumps to the end and
  // fires OnComplete (then OnKill).
  void Kill(bool complete = false);
  // Jumps to the end and fires OnComplete; killed afterwards when auto-kill is on.
  void Complete();
  void Pause();
  void Play();
  // Back to the start (delay included) and playing.
  void Restart();
  // Back to the start value, paused.
  void Rewind();
  // Moves to t seconds after the delay (loops included), firing no callbacks.
  void Goto(float t, bool andPlay = false);

  bool IsActive() const;
  bool IsPlaying() const;
  bool IsComplete() const;
  float Duration(bool withLoops = true) const;
  float Elapsed(bool withLoops = true) const;
  int CompletedLoops() const;
  float Delay() const;
  bool operator==(const Tween& other) const { return core_.lock() == other.core_.lock(); }

  std::shared_ptr<TweenCore> Core() const { return core_.lock(); }

 protected:
  // Applies a setting to the tween when it is still there.
  template <class F>
  Tween& Set(F&& apply) {
    if (auto core = core_.lock()) apply(*core);
    return *this;
  }
  // Null (with a warning for control calls) when the tween sits in a sequence.
  std::shared_ptr<TweenCore> Controllable(const char* what) const;
  std::weak_ptr<TweenCore> core_;
};

// A timeline of tweens, intervals and callbacks, played as one tween. Its ease
// (linear unless set, so the timings play as authored) and loops apply to the
// whole timeline.
class Sequence : public Tween {
 public:
  Sequence() = default;
  explicit Sequence(std::shared_ptr<SequenceCore> core);

  // Adds the tween after everything so far; the sequence owns it from now on.
  Sequence& Append(Tween tween);
  // Adds the tween at the start time of the last appended tween.
  Sequence& Join(Tween tween);
  Sequence& Insert(float at, Tween tween);
  Sequence& AppendInterval(float seconds);
  // Shifts everything so far later by the interval.
  Sequence& PrependInterval(float seconds);
  Sequence& AppendCallback(Fn fn);
  Sequence& InsertCallback(float at, Fn fn);

 private:
  std::shared_ptr<SequenceCore> Seq() const;
};

}  // namespace eng
