/*
 * Owns the top-level tweens of one engine in creation order and advances them on each Update.
 * Creating a tween stamps it with the current frame, stores it and returns a weak handle.
 * Callbacks can add, kill or clear tweens in the middle of a pass, so entries are only flagged or
 * skipped then, and removal waits until the outermost Update ends. Kill requests and queries scan
 * the same list and ignore entries that are killed or have been taken over by a sequence.
 */
#include "engine/tween/TweenEngine.h"

#include <algorithm>

namespace eng {

TweenEngine::TweenEngine() {
  tweens_.reserve(static_cast<std::size_t>(tweenCapacity_));
}

TweenEngine::~TweenEngine() {
  Clear();
}

long TweenEngine::CurrentFrame() const {
  // The engine that owns this tween engine hands it its clock's frame count.
  if (frameSource_) return frameSource_();
  return lastFrame_;
}

void TweenEngine::SetCapacity(int tweens, int sequences) {
  tweenCapacity_ = std::max(0, tweens);
  sequenceCapacity_ = std::max(0, sequences);
  tweens_.reserve(static_cast<std::size_t>(tweenCapacity_ + sequenceCapacity_));
}

Tween TweenEngine::Add(std::shared_ptr<TweenCore> core) {
  core->createdFrame = CurrentFrame();
  tweens_.push_back(core);
  return Tween(std::move(core));
}

Tween TweenEngine::Value(float from, float to, float duration, std::function<void(float)> onValue) {
  // Getter and setter share this cell: startup reads from out of it, and each step stores the
  // latest value. The two functions own it together, so it lives as long as the tween's core needs
  // it.
  auto current = std::make_shared<float>(from);
  return To<float>([current] { return *current; },
                   [current, fn = std::move(onValue)](float v) {
                     *current = v;
                     if (fn) fn(v);
                   },
                   to, duration);
}

Tween TweenEngine::DelayedCall(float delay, std::function<void()> fn, TimeMode mode) {
  auto core = std::make_shared<FunctionTweenCore>();
  core->delay = std::max(0.0f, delay);
  // With no length, the first move after the delay is already at the end and fires onComplete,
  // which runs fn. Even a delay of 0 waits for a later frame because of the creation stamp.
  core->duration = 0.0f;
  core->ease = Ease::Linear;
  core->timeMode = mode;
  core->onComplete = std::move(fn);
  return Add(std::move(core));
}

Sequence TweenEngine::NewSequence() {
  auto core = std::make_shared<SequenceCore>();
  core->createdFrame = CurrentFrame();
  tweens_.push_back(core);
  return Sequence(std::move(core));
}

void TweenEngine::Update(float scaledDelta, float unscaledDelta, long frame) {
  lastFrame_ = frame;
  // A depth count instead of a flag, so an Update nested in a callback does not compact the list
  // the outer loop is indexing.
  ++updating_;
  // Tweens created by callbacks during this pass are appended and wait for the
  // next frame (their creation frame is this one).
  for (std::size_t i = 0; i < tweens_.size() && !clearPending_; ++i) {
    // The copy keeps the core alive, and the index stays usable, when a callback appends and the
    // vector reallocates.
    std::shared_ptr<TweenCore> core = tweens_[i];
    if (core->killed || core->parent) continue;
    if (!core->TargetAlive()) {
      core->KillNow(false);  // target died: dropped without callbacks
      continue;
    }
    if (core->createdFrame >= frame) continue;
    core->Advance(core->timeMode == TimeMode::Unscaled ? unscaledDelta : scaledDelta);
  }
  --updating_;
  if (updating_ == 0) {
    // A Clear requested during the pass empties the list here, once no loop is using it.
    if (clearPending_) {
      clearPending_ = false;
      tweens_.clear();
    }
    Compact();
  }
}

void TweenEngine::Compact() {
  // Releasing a parented entry gives up only the engine's share; the sequence owns that tween.
  std::erase_if(tweens_, [](const std::shared_ptr<TweenCore>& c) { return c->killed || c->parent; });
}

void TweenEngine::Clear() {
  for (auto& core : tweens_) {
    // Sets the flags directly instead of calling KillNow, which keeps OnKill from firing. Handles
    // to cores still held elsewhere become inactive too.
    core->killed = true;
    core->playing = false;
  }
  if (updating_ > 0) {
    clearPending_ = true;
  } else {
    tweens_.clear();
  }
}

template <class Pred>
int TweenEngine::KillWhere(Pred pred, bool complete) {
  // Snapshot: callbacks may create or kill tweens.
  std::vector<std::shared_ptr<TweenCore>> matches;
  for (auto& core : tweens_) {
    if (!core->killed && !core->parent && pred(*core)) matches.push_back(core);
  }
  int count = 0;
  for (auto& core : matches) {
    // A callback of an earlier match may have killed this one already; it is then left out of the
    // count.
    if (core->killed) continue;
    Tween(core).Kill(complete);
    ++count;
  }
  // Compacting during Update would shift the indices of the running loop, so the end of that pass
  // does it instead.
  if (updating_ == 0) Compact();
  return count;
}

int TweenEngine::Kill(const Object& target, bool complete) {
  const InstanceId id = target.Id();
  // Matches by id, so tweens on targets that are not tracked through a shared_ptr are found as
  // well.
  return KillWhere([id](const TweenCore& c) { return c.hasTarget && c.targetId == id; }, complete);
}

int TweenEngine::KillById(const TweenId& id, bool complete) {
  // An unset id selects nothing, instead of being compared with tweens that have no id.
  if (!id.IsSet()) return 0;
  return KillWhere([&id](const TweenCore& c) { return c.id == id; }, complete);
}

int TweenEngine::KillAll(bool complete) {
  return KillWhere([](const TweenCore&) { return true; }, complete);
}

bool TweenEngine::IsTweening(const Object& target) const {
  const InstanceId id = target.Id();
  return std::any_of(tweens_.begin(), tweens_.end(), [id](const std::shared_ptr<TweenCore>& c) {
    // A finished tween kept with auto-kill off does not count as tweening, though ActiveCount
    // includes it. A paused one counts in both.
    return !c->killed && !c->parent && !c->complete && c->hasTarget && c->targetId == id;
  });
}

bool TweenEngine::IsTweeningId(const TweenId& id) const {
  if (!id.IsSet()) return false;
  return std::any_of(tweens_.begin(), tweens_.end(), [&id](const std::shared_ptr<TweenCore>& c) {
    return !c->killed && !c->parent && !c->complete && c->id == id;
  });
}

int TweenEngine::ActiveCount() const {
  return static_cast<int>(
      std::count_if(tweens_.begin(), tweens_.end(),
                    [](const std::shared_ptr<TweenCore>& c) { return !c->killed && !c->parent; }));
}

}  // namespace eng
