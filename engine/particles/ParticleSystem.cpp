/*
 * Simulates particles as a list of ages. Play and Emit make a finish due, Advance ages the
 * particles, emits new ones and calls Finish once emission has ended and the list is empty, and
 * Finish raises the event before running the stop action. Enabling registers the system with the
 * current ParticleSystems, which then drives Advance; disabling resets it without a finish.
 */
#include "engine/particles/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/particles/ParticleSystems.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace eng {

Vec3 ParticleSystem::Position() const {
  return GetTransform().Position();
}

std::vector<ParticleCall> ParticleSystem::Calls(const std::string& what) const {
  std::vector<ParticleCall> out;
  for (const ParticleCall& c : history_)
    if (c.what == what) out.push_back(c);
  return out;
}

void ParticleSystem::Record(const char* what, int count) {
  // Drops the oldest entry at the limit, so the history stays bounded.
  if (history_.size() >= kHistoryLimit) history_.erase(history_.begin());
  history_.push_back({Time::FrameCount(), what, Position(), count});
}

namespace {
// Every particle system on the object and below it, active or not, parents
// first (the order of GetComponentsInChildren), without gathering a list.
template <class F>
void EachBelow(const SceneObject& o, F& f) {
  for (const auto& c : o.Components())
    if (auto* p = dynamic_cast<ParticleSystem*>(c.get())) f(*p);
  for (const Transform* child : o.GetTransform().Children()) EachBelow(child->Owner(), f);
}
}  // namespace

template <class F>
void ParticleSystem::ForTree(bool withChildren, F&& f) {
  if (!withChildren) return f(*this);
  // Starts at the owner, so other systems on the same object are included too.
  EachBelow(Owner(), f);
}

void ParticleSystem::Play(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    // Recorded before the check, so calls on a system already playing show up in the history too.
    p.Record("Play", p.ParticleCount());
    // A system whose emission has ended still counts as playing until its last particle dies, so
    // Play doesn't restart it before then.
    if (p.playing_) return;
    p.playing_ = p.emitting_ = p.finishDue_ = true;
    p.time_ = 0;
    p.pending_ = 0;
  });
}

void ParticleSystem::Stop(bool withChildren, ParticleStopBehavior behavior) {
  ForTree(withChildren, [behavior](ParticleSystem& p) {
    p.Record("Stop", p.ParticleCount());
    // finishDue_ stays set: the finish comes from a later Advance, once no particles are left.
    p.playing_ = p.emitting_ = false;
    if (behavior == ParticleStopBehavior::StopEmittingAndClear) p.ages_.clear();
  });
}

void ParticleSystem::Clear(bool withChildren) {
  ForTree(withChildren, [](ParticleSystem& p) {
    p.Record("Clear", p.ParticleCount());
    p.ages_.clear();
  });
}

void ParticleSystem::Emit(int count) {
  Record("Emit", count);
  AddParticles(count);
  // A burst on a system that isn't playing also ends in a finish when its particles have died.
  finishDue_ = true;
}

void ParticleSystem::AddParticles(int n) {
  // Never negative, even if maxParticles was lowered below the living count.
  const int room = std::max(0, maxParticles - ParticleCount());
  ages_.insert(ages_.end(), static_cast<std::size_t>(std::clamp(n, 0, room)), 0.0f);
}

void ParticleSystem::Advance(float scaledDt, float unscaledDt) {
  const float dt = useUnscaledTime ? unscaledDt : scaledDt;
  if (dt < 0) return;
  // Ageing comes before emission, so new particles start at age 0 and aren't aged in the step that
  // creates them.
  for (float& a : ages_) a += dt;
  std::erase_if(ages_, [this](float a) { return a >= startLifetime - 1e-6f; });
  if (emitting_) {
    float emitFor = dt;
    time_ += dt;
    if (time_ >= duration - 1e-6f) {
      if (loop && duration > 0) {
        time_ = std::fmod(time_, duration);
      } else {
        // Emits just for the part of the step before the end: with duration 1, time 0.9 and dt
        // 0.3, time reaches 1.2 and emitFor shrinks to 0.1.
        emitFor -= std::max(0.0f, time_ - duration);
        time_ = duration;
        emitting_ = false;
      }
    }
    pending_ += emissionRate * std::max(0.0f, emitFor);
    // Whole particles are emitted and the fraction carried over: at 10 per second and steps of
    // 0.016, the seventh step reaches 1.12, adds one and keeps 0.12.
    const int n = static_cast<int>(std::floor(pending_));
    pending_ -= static_cast<float>(n);
    AddParticles(n);
    // A particle cannot outlive a zero lifetime.
    if (startLifetime <= 0) ages_.clear();
  }
  if (!emitting_ && ages_.empty() && finishDue_) Finish();
}

void ParticleSystem::Finish() {
  // Cleared before the event, so a listener can call Play and start a new run with its own finish.
  finishDue_ = false;
  playing_ = false;
  Record("Finished", 0);
  OnAllParticlesFinished.Invoke();
  switch (stopAction) {
    case ParticleStopAction::None:
      break;
    case ParticleStopAction::Disable:
      Owner().SetActive(false);
      break;
    case ParticleStopAction::Destroy:
      Destroy(Owner());
      break;
    case ParticleStopAction::Callback: {
      // Collected first, as a handler may change the component list. Each target is checked again
      // before its call, since an earlier handler may have removed or disabled it.
      std::vector<Ref<Component>> targets;
      for (const auto& c : Owner().Components())
        if (c->IsActiveAndEnabled() && dynamic_cast<ParticleStopHandler*>(c.get())) targets.emplace_back(*c);
      for (auto& t : targets)
        if (Component* c = t.Get(); c && c->IsActiveAndEnabled())
          Lifecycle::Call(*c, "OnParticleSystemStopped",
                          [c] { dynamic_cast<ParticleStopHandler*>(c)->OnParticleSystemStopped(); });
      break;
    }
  }
}

void ParticleSystem::OnEnable() {
  ParticleSystems::Current().Add(*this);
  // Just this system: others below it start through their own OnEnable.
  if (playOnAwake) Play(false);
}

void ParticleSystem::OnDisable() {
  // A hidden system starts over: no particles, no finish pending.
  ages_.clear();
  playing_ = emitting_ = finishDue_ = false;
  // Find instead of Current, which would throw when no engine is left.
  if (ParticleSystems* all = ParticleSystems::Find()) all->Remove(*this);
}

}  // namespace eng
