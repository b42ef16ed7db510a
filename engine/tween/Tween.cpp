/*
 * Forwards calls made on weak handles to the tween core behind them, so a setter on an expired
 * handle has no effect and a query gives a neutral value. Setters write into the core through Set,
 * while playback controls go through Controllable, which also turns away tweens that are killed or
 * owned by a sequence. The time logic belongs to TweenCore; this layer clamps inputs and decides
 * the order of calls into it. Sequence shares the same weak pointer and casts it to reach the
 * timeline operations.
 */
#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace eng {

// The returned shared_ptr keeps the core alive while the caller works on it. Killed cores are
// refused silently, but a parented one logs a warning, since its sequence drives the playhead.
std::shared_ptr<TweenCore> Tween::Controllable(const char* what) const {
  auto core = core_.lock();
  if (!core || core->killed) return nullptr;
  if (core->parent) {
    Log::Warning(std::string("Tween: ") + what +
                 " ignored on a tween inside a sequence (control the sequence)");
    return nullptr;
  }
  return core;
}

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  return Set([&](TweenCore& c) {
    c.ease = ease;
    c.overshootOrAmplitude = overshootOrAmplitude;
    c.period = period;
    // EvaluateEase prefers the custom curve, so one set earlier would keep overriding the new ease
    // if it stayed here.
    c.customEase = nullptr;
  });
}
Tween& Tween::SetEase(EaseCurve curve) {
  return Set([&](TweenCore& c) { c.customEase = std::move(curve); });
}
Tween& Tween::SetDelay(float seconds) {
  return Set([&](TweenCore& c) { c.delay = std::max(0.0f, seconds); });
}
Tween& Tween::SetLoops(int n, LoopType type) {
  return Set([&](TweenCore& c) {
    // Any negative count means endless and 0 becomes one pass: -5 gives -1, 0 gives 1. The loop
    // arithmetic uses loops - 1 as the last index, so a finite count has to be at least 1.
    c.loops = (n < 0 ? -1 : std::max(1, n));
    c.loopType = type;
  });
}
Tween& Tween::SetTimeMode(TimeMode mode) {
  return Set([&](TweenCore& c) { c.timeMode = mode; });
}
Tween& Tween::SetId(TweenId id) {
  return Set([&](TweenCore& c) { c.id = std::move(id); });
}
Tween& Tween::SetTarget(const Object& target) {
  return Set([&](TweenCore& c) {
    c.hasTarget = true;
    c.targetId = target.Id();
    // An object not held by a shared_ptr yields an empty weak pointer here. It is then marked
    // untracked, and TargetAlive treats it as alive instead of dropping the tween at once; the id
    // still lets the engine find the tween by target.
    c.target = target.weak_from_this();
    c.targetTracked = !c.target.expired();
  });
}
Tween& Tween::SetSpeedBased(bool speedBased) {
  return Set([&](TweenCore& c) { c.speedBased = speedBased; });
}
Tween& Tween::SetRelative(bool relative) {
  return Set([&](TweenCore& c) { c.relative = relative; });
}
Tween& Tween::From() {
  return Set([&](TweenCore& c) { c.isFrom = true; });
}
Tween& Tween::SetAutoKill(bool autoKill) {
  return Set([&](TweenCore& c) { c.autoKill = autoKill; });
}
Tween& Tween::OnStart(Fn fn) {
  return Set([&](TweenCore& c) { c.onStart = std::move(fn); });
}
Tween& Tween::OnUpdate(Fn fn) {
  return Set([&](TweenCore& c) { c.onUpdate = std::move(fn); });
}
Tween& Tween::OnStepComplete(Fn fn) {
  return Set([&](TweenCore& c) { c.onStepComplete = std::move(fn); });
}
Tween& Tween::OnComplete(Fn fn) {
  return Set([&](TweenCore& c) { c.onComplete = std::move(fn); });
}
Tween& Tween::OnKill(Fn fn) {
  return Set([&](TweenCore& c) { c.onKill = std::move(fn); });
}
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) {
  return Set([&](TweenCore& c) { c.onWaypointChange = std::move(fn); });
}

void Tween::Kill(bool complete) {
  auto core = Controllable("Kill");
  if (!core) return;
  if (complete) {
    // Finish returns early on a tween that is already complete, so one kept with auto-kill off
    // gets only OnKill here, not a second OnComplete.
    core->Finish();
    if (core->killed) return;  // target gone or killed by a callback
  }
  core->KillNow(true);
}

void Tween::Complete() {
  auto core = Controllable("Complete");
  if (!core) return;
  core->Finish();
  // Finish stops the tween without killing it, and the auto-kill step in Advance is not reached on
  // this path, so it is repeated here.
  if (!core->killed && core->autoKill) core->KillNow(true);
}

void Tween::Pause() {
  if (auto core = Controllable("Pause")) core->playing = false;
}

void Tween::Play() {
  // A completed tween stays stopped until Restart, Rewind or a Goto before the end clears the
  // flag.
  if (auto core = Controllable("Play"); core && !core->complete) core->playing = true;
}

void Tween::Restart() {
  auto core = Controllable("Restart");
  if (!core || !core->TargetAlive()) return;
  core->ResetToStart(true);
  core->playing = true;
}

void Tween::Rewind() {
  auto core = Controllable("Rewind");
  if (!core || !core->TargetAlive()) return;
  core->ResetToStart(true);
  core->playing = false;
}

void Tween::Goto(float t, bool andPlay) {
  auto core = Controllable("Goto");
  if (!core || !core->TargetAlive()) return;
  // Counts the delay as served, so the next advance continues from t: with a delay of 2, Goto(0.5)
  // and a step of 0.1 lead to 0.6. Without andPlay the playing flag keeps its value.
  core->delayElapsed = core->delay;
  core->GotoPosition(std::max(0.0f, t), false);
  if (andPlay) core->playing = true;
}

bool Tween::IsActive() const {
  auto core = core_.lock();
  return core && !core->killed;
}

bool Tween::IsPlaying() const {
  auto core = core_.lock();
  return core && !core->killed && core->playing && !core->complete;
}

bool Tween::IsComplete() const {
  auto core = core_.lock();
  return core && core->complete;
}

float Tween::Duration(bool withLoops) const {
  auto core = core_.lock();
  if (!core) return 0.0f;
  if (!withLoops) return core->duration;
  if (core->loops < 0) return std::numeric_limits<float>::infinity();
  return static_cast<float>(core->FullDuration());
}

float Tween::Elapsed(bool withLoops) const {
  auto core = core_.lock();
  if (!core) return 0.0f;
  if (withLoops || core->duration <= 0.0f) return static_cast<float>(core->position);
  // Time within the current loop: position 2.5 with a duration of 1 and 2 completed loops gives
  // 0.5. A zero duration has no loop length to subtract and returns above.
  return static_cast<float>(core->position - core->completedLoops * static_cast<double>(core->duration));
}

int Tween::CompletedLoops() const {
  auto core = core_.lock();
  return core ? core->completedLoops : 0;
}

float Tween::Delay() const {
  auto core = core_.lock();
  return core ? core->delay : 0.0f;
}

Sequence::Sequence(std::shared_ptr<SequenceCore> core) : Tween(std::move(core)) {}

std::shared_ptr<SequenceCore> Sequence::Seq() const {
  // The static cast holds because the public constructor accepts only a SequenceCore. An expired
  // pointer stays null through the cast, which the callers check.
  return std::static_pointer_cast<SequenceCore>(core_.lock());
}

Sequence& Sequence::Append(Tween tween) {
  if (auto seq = Seq()) seq->Append(tween.Core());
  return *this;
}
Sequence& Sequence::Join(Tween tween) {
  if (auto seq = Seq()) seq->Join(tween.Core());
  return *this;
}
Sequence& Sequence::Insert(float at, Tween tween) {
  if (auto seq = Seq()) seq->Insert(at, tween.Core());
  return *this;
}
Sequence& Sequence::AppendInterval(float seconds) {
  if (auto seq = Seq()) seq->AppendInterval(seconds);
  return *this;
}
Sequence& Sequence::PrependInterval(float seconds) {
  if (auto seq = Seq()) seq->PrependInterval(seconds);
  return *this;
}
Sequence& Sequence::AppendCallback(Fn fn) {
  if (auto seq = Seq()) seq->AppendCallback(std::move(fn));
  return *this;
}
Sequence& Sequence::InsertCallback(float at, Fn fn) {
  if (auto seq = Seq()) seq->InsertCallback(at, std::move(fn));
  return *this;
}

}  // namespace eng
