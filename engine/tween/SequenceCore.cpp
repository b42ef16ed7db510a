/*
 * Plays a list of tweens and callbacks along one shared time line. Items are added before the
 * start: Adopt claims a tween, AddItem sorts it in and extends duration. While playing, Apply
 * turns the eased progress into a time, settles loop changes and hands over to MoveTo, which moves
 * the playhead and positions the nested tweens. ResetChildren takes the items back to their start
 * for a rewind or a new loop.
 */
#include "engine/tween/SequenceCore.h"

#include <algorithm>
#include <string>

#include "engine/log/Log.h"

namespace eng {

bool SequenceCore::CanEdit(const char* what) const {
  if (killed) return false;
  if (startedUp) {
    Log::Warning(std::string("Sequence: ") + what + " ignored, the sequence has already started");
    return false;
  }
  return true;
}

bool SequenceCore::Adopt(const std::shared_ptr<TweenCore>& tween) {
  if (!tween || tween->killed) {
    Log::Warning("Sequence: cannot add a tween that is no longer active");
    return false;
  }
  if (tween.get() == this || tween->parent) {
    Log::Warning("Sequence: the tween already belongs to a sequence");
    return false;
  }
  if (tween->startedUp) {
    Log::Warning("Sequence: cannot add a tween that has already started playing");
    return false;
  }
  if (tween->loops < 0) {
    Log::Warning("Sequence: endless loops are not allowed inside a sequence, playing one loop");
    tween->loops = 1;
  }
  // AddItem needs the length now, but a speed turns into a duration only at the tween's own
  // startup.
  if (tween->speedBased) {
    Log::Warning("Sequence: speed-based tweens are not supported inside a sequence, using it as a duration");
    tween->speedBased = false;
  }
  tween->parent = this;
  tween->playing = true;
  return true;
}

void SequenceCore::AddItem(Item item) {
  double end = item.at;
  if (item.tween) end += item.tween->delay + item.tween->FullDuration();
  auto pos = std::upper_bound(items_.begin(), items_.end(), item.at,
                              [](double at, const Item& other) { return at < other.at; });
  items_.insert(pos, std::move(item));
  // An item at 2 with delay 0.5 and full duration 3 ends at 5.5; duration grows to that but never
  // shrinks.
  duration = static_cast<float>(std::max(static_cast<double>(duration), end));
}

bool SequenceCore::Append(const std::shared_ptr<TweenCore>& tween) {
  if (!CanEdit("Append") || !Adopt(tween)) return false;
  lastAppendAt_ = duration;
  AddItem(Item{lastAppendAt_, tween, {}, false});
  return true;
}

// Starts with the last appended tween, even after intervals or callbacks were appended, since
// those leave lastAppendAt_ alone.
bool SequenceCore::Join(const std::shared_ptr<TweenCore>& tween) {
  if (!CanEdit("Join") || !Adopt(tween)) return false;
  AddItem(Item{lastAppendAt_, tween, {}, false});
  return true;
}

bool SequenceCore::Insert(float at, const std::shared_ptr<TweenCore>& tween) {
  if (!CanEdit("Insert") || !Adopt(tween)) return false;
  AddItem(Item{std::max(0.0f, at), tween, {}, false});
  return true;
}

void SequenceCore::AppendInterval(float seconds) {
  if (!CanEdit("AppendInterval")) return;
  duration += std::max(0.0f, seconds);
}

void SequenceCore::PrependInterval(float seconds) {
  if (!CanEdit("PrependInterval")) return;
  seconds = std::max(0.0f, seconds);
  // An equal shift keeps items_ sorted; lastAppendAt_ moves too, so a later Join still lines up.
  for (auto& item : items_) item.at += seconds;
  lastAppendAt_ += seconds;
  duration += seconds;
}

void SequenceCore::AppendCallback(std::function<void()> fn) {
  if (!CanEdit("AppendCallback")) return;
  AddItem(Item{duration, nullptr, std::move(fn), false});
}

void SequenceCore::InsertCallback(float at, std::function<void()> fn) {
  if (!CanEdit("InsertCallback")) return;
  AddItem(Item{std::max(0.0f, at), nullptr, std::move(fn), false});
}

void SequenceCore::ResetChildren() {
  // Last to first: where two tweens drive the same value, the earlier one is reset last and its
  // start value stands.
  for (auto it = items_.rbegin(); it != items_.rend(); ++it) {
    it->fired = false;
    if (it->tween && it->tween->startedUp && !it->tween->killed) {
      if (it->tween->TargetAlive()) {
        it->tween->ResetToStart(true);
      } else {
        it->tween->KillNow(false);
      }
    }
  }
}

void SequenceCore::OnRewind() {
  ResetChildren();
  playhead_ = 0.0;
  lastLoop_ = -1;
}

void SequenceCore::Apply(float eased, int loopIndex, bool backwards) {
  const bool fire = applyFires;
  const double time = std::clamp(static_cast<double>(eased) * duration, 0.0, static_cast<double>(duration));
  if (lastLoop_ < 0) {
    lastLoop_ = loopIndex;
  } else if (loopIndex > lastLoop_) {
    // The playhead left a loop: finish that leg (its remaining callbacks and
    // tweens) before the next one begins.
    const bool previousBackwards = loopType == LoopType::Yoyo && lastLoop_ % 2 == 1;
    MoveTo(previousBackwards ? 0.0 : duration, fire, !previousBackwards);
    if (killed) return;
    // Yoyo turns round at the end it has reached, so the playhead stays and only the callbacks are
    // armed again. The other loop types reset the children and begin at 0.
    if (loopType == LoopType::Yoyo) {
      for (auto& item : items_) item.fired = false;
    } else {
      ResetChildren();
      playhead_ = 0.0;
    }
    lastLoop_ = loopIndex;
  } else if (loopIndex < lastLoop_) {
    ResetChildren();
    playhead_ = 0.0;
    lastLoop_ = loopIndex;
  }
  MoveTo(time, fire, !backwards);
}

void SequenceCore::MoveTo(double time, bool fire, bool legForward) {
  // Nested tweens are visited in the order the playhead moves; callbacks fire
  // when the playhead passes them in the direction of the current leg.
  const bool forward = legForward ? time >= playhead_ : time > playhead_;
  // An ease that swings back moves the playhead against the leg; callbacks are passed over then,
  // and fired keeps them from going off twice.
  const bool withLeg = legForward ? time >= playhead_ : time <= playhead_;
  playhead_ = time;
  const std::size_t count = items_.size();
  for (std::size_t k = 0; k < count && !killed; ++k) {
    Item& item = items_[forward ? k : count - 1 - k];
    if (!item.tween) {
      if (item.fired || !withLeg) continue;
      bool reached = legForward ? time >= item.at - kEpsilon : time <= item.at + kEpsilon;
      if (!reached) continue;
      item.fired = true;
      if (fire) Fire(item.callback);
      continue;
    }
    TweenCore& child = *item.tween;
    if (child.killed) continue;
    if (!child.TargetAlive()) {
      child.KillNow(false);  // its target died: dropped without callbacks
      continue;
    }
    const double begin = item.at + child.delay;
    // Not reached yet: starting it now would capture its start values too early.
    if (!child.startedUp && time < begin - kEpsilon) continue;
    const double local = std::clamp(time - begin, 0.0, child.FullDuration());
    // A child already in place is skipped, such as one that has finished; one at 0 is still
    // applied on a forward move.
    if (child.startedUp && local == child.position && (local > 0.0 || !forward)) continue;
    // begin already includes the delay, so the child must not wait for it again.
    child.delayElapsed = child.delay;
    child.GotoPosition(local, fire);
  }
}

}  // namespace eng
