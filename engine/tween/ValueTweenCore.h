/*
 * Drives one value from a start to an end, both fixed in Startup from the getter's current value.
 * Apply then interpolates between them and passes the result to the setter, so Startup has to run
 * first.
 */
#pragma once
// A tween of one value read through a getter and written through a setter.
#include <functional>
#include <utility>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenValueTraits.h"

namespace eng {

template <class T>
class ValueTweenCore : public TweenCore {
 public:
  using Traits = TweenValueTraits<T>;
  ValueTweenCore(std::function<T()> getter, std::function<void(T)> setter, T endValue)
      : getter_(std::move(getter)), setter_(std::move(setter)), endValue_(std::move(endValue)) {}

  const T& StartValue() const { return start_; }
  const T& EndValue() const { return end_; }

 protected:
  void Startup() override {
    T current = getter_ ? getter_() : endValue_;
    T goal = relative ? Traits::Add(current, endValue_) : endValue_;
    // A from-tween swaps the ends: it starts at the goal and returns to the value read now.
    if (isFrom) {
      start_ = goal;
      end_ = current;
    } else {
      start_ = current;
      end_ = goal;
    }
    if (speedBased) {
      // Until here duration holds a speed in units per second: distance 10 at 5 becomes 2 seconds.
      // A second run would take those seconds as a speed.
      float speed = duration;
      duration = speed > 0.0f ? Traits::Distance(start_, end_) / speed : 0.0f;
    }
  }

  void Apply(float eased, int loopIndex, bool /*backwards*/) override {
    if (!setter_) return;
    if (loopType == LoopType::Incremental && loopIndex > 0) {
      // Each loop continues where the previous one ended: 0 to 10 runs from 20 to 30 at loopIndex
      // 2.
      T offset = Traits::Scale(Traits::Sub(end_, start_), static_cast<float>(loopIndex));
      setter_(Traits::Lerp(Traits::Add(start_, offset), Traits::Add(end_, offset), eased));
      return;
    }
    setter_(Traits::Lerp(start_, end_, eased));
  }

 private:
  std::function<T()> getter_;
  std::function<void(T)> setter_;
  T endValue_;
  T start_{};
  T end_{};
};

}  // namespace eng
