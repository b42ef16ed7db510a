#pragma once
// Runs every tween, sequence and delayed call of one engine. The frame loop
// calls Update once per frame (after the per-frame steps); tweens advance in
// creation order, and work created in frame N first advances in frame N + 1.
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Object.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenId.h"
#include "engine/tween/ValueTweenCore.h"

namespace eng {

class TweenEngine {
 public:
  TweenEngine();
  ~TweenEngine();
  TweenEngine(const TweenEngine&) = delete;
  TweenEngine& operator=(const TweenEngine&) = delete;

  // One frame: scaled tweens advance by scaledDelta, unscaled ones by unscaledDelta.
  void Update(float scaledDelta, float unscaledDelta, long frame);
  // Drops every tween without callbacks.
  void Clear();

  // Where the number of the frame being run comes from; creation stamps it.
  // Default: the clock of the engine owning this tween engine (its frame count
  // advances at the start of every frame), else the frame of the last Update.
  void SetFrameSource(std::function<long()> source) { frameSource_ = std::move(source); }
  long CurrentFrame() const;

  // Capacity hints (tweens, sequences): recorded; storage grows as needed.
  void SetCapacity(int tweens, int sequences);
  int TweenCapacity() const { return tweenCapacity_; }
  int SequenceCapacity() const { return sequenceCapacity_; }

  // Registers a new top-level tween (stamped with the current frame).
  Tween Add(std::shared_ptr<TweenCore> core);

  template <class T>
  Tween To(std::function<T()> getter, std::function<void(T)> setter, T endValue, float duration) {
    auto core =
        std::make_shared<ValueTweenCore<T>>(std::move(getter), std::move(setter), std::move(endValue));
    core->duration = duration;
    return Add(std::move(core));
  }
  // A plain value from -> to, handed to onValue each step.
  Tween Value(float from, float to, float duration, std::function<void(float)> onValue);
  // Calls fn once delay seconds of the given clock have passed.
  Tween DelayedCall(float delay, std::function<void()> fn, TimeMode mode);
  Sequence NewSequence();

  // Kills the top-level tweens of the target / with the id; returns how many.
  int Kill(const Object& target, bool complete = false);
  int KillById(const TweenId& id, bool complete = false);
  int KillAll(bool complete = false);
  bool IsTweening(const Object& target) const;
  bool IsTweeningId(const TweenId& id) const;
  // Active top-level tweens (sequences count as one).
  int ActiveCount() const;

 private:
  void Compact();
  template <class Pred>
  int KillWhere(Pred pred, bool complete);

  std::vector<std::shared_ptr<TweenCore>> tweens_;  // creation order
  std::function<long()> frameSource_;
  long lastFrame_ = 0;
  int updating_ = 0;
  bool clearPending_ = false;
  int tweenCapacity_ = 200;
  int sequenceCapacity_ = 50;
};

}  // namespace eng
