#include "engine/tween/Tween.h"

#include <algorithm>
#include <limits>
#include <string>

#include "engine/log/Log.h"
#include "engine/tween/SequenceCore.h"
#include "engine/tween/TweenCore.h"

namespace eng {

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

#define KINGDOM_TWEEN_SET(stmt)         \
  if (auto core = core_.lock(); core) { \
    stmt;                               \
  }                                     \
  return *this

Tween& Tween::SetEase(Ease ease, float overshootOrAmplitude, float period) {
  KINGDOM_TWEEN_SET(core->ease = ease; core->overshootOrAmplitude = overshootOrAmplitude;
                    core->period = period; core->customEase = nullptr);
}
Tween& Tween::SetEase(EaseCurve curve) {
  KINGDOM_TWEEN_SET(core->customEase = std::move(curve));
}
Tween& Tween::SetDelay(float seconds) {
  KINGDOM_TWEEN_SET(core->delay = std::max(0.0f, seconds));
}
Tween& Tween::SetLoops(int n, LoopType type) {
  KINGDOM_TWEEN_SET(core->loops = (n < 0 ? -1 : std::max(1, n)); core->loopType = type);
}
Tween& Tween::SetTimeMode(TimeMode mode) {
  KINGDOM_TWEEN_SET(core->timeMode = mode);
}
Tween& Tween::SetId(TweenId id) {
  KINGDOM_TWEEN_SET(core->id = std::move(id));
}
Tween& Tween::SetTarget(const Object& target) {
  KINGDOM_TWEEN_SET(core->hasTarget = true; core->targetId = target.Id();
                    core->target = target.weak_from_this(); core->targetTracked = !core->target.expired());
}
Tween& Tween::SetSpeedBased(bool speedBased) {
  KINGDOM_TWEEN_SET(core->speedBased = speedBased);
}
Tween& Tween::SetRelative(bool relative) {
  KINGDOM_TWEEN_SET(core->relative = relative);
}
Tween& Tween::From() {
  KINGDOM_TWEEN_SET(core->isFrom = true);
}
Tween& Tween::SetAutoKill(bool autoKill) {
  KINGDOM_TWEEN_SET(core->autoKill = autoKill);
}
Tween& Tween::OnStart(Fn fn) {
  KINGDOM_TWEEN_SET(core->onStart = std::move(fn));
}
Tween& Tween::OnUpdate(Fn fn) {
  KINGDOM_TWEEN_SET(core->onUpdate = std::move(fn));
}
Tween& Tween::OnStepComplete(Fn fn) {
  KINGDOM_TWEEN_SET(core->onStepComplete = std::move(fn));
}
Tween& Tween::OnComplete(Fn fn) {
  KINGDOM_TWEEN_SET(core->onComplete = std::move(fn));
}
Tween& Tween::OnKill(Fn fn) {
  KINGDOM_TWEEN_SET(core->onKill = std::move(fn));
}
Tween& Tween::OnWaypointChange(std::function<void(int)> fn) {
  KINGDOM_TWEEN_SET(core->onWaypointChange = std::move(fn));
}

#undef KINGDOM_TWEEN_SET

void Tween::Kill(bool complete) {
  auto core = Controllable("Kill");
  if (!core) return;
  if (complete) {
    core->Finish();
    if (core->killed) return;  // target gone or killed by a callback
  }
  core->KillNow(true);
}

void Tween::Complete() {
  auto core = Controllable("Complete");
  if (!core) return;
  core->Finish();
  if (!core->killed && core->autoKill) core->KillNow(true);
}

void Tween::Pause() {
  if (auto core = Controllable("Pause")) core->playing = false;
}

void Tween::Play() {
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
