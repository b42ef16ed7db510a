/*
 * Simulates particles as a list of ages. Play() starts the clock and emits the burst, and
 * OnUpdate() then ages, removes and emits particles in that order, so new ones start the frame at
 * age 0. Emission and playback end separately: playing_ stays set until emission is over and the
 * list is empty.
 */
#include "engine/ui/UiParticleEmitter.h"

#include <algorithm>
#include <cmath>

#include "engine/time/Time.h"

namespace eng {

void UiParticleEmitter::Play() {
  playing_ = emitting_ = true;
  elapsed_ = 0;
  pending_ = 0;
  Emit(burst);
}

void UiParticleEmitter::Stop() {
  if (emitting_) EndEmission();
}

void UiParticleEmitter::Clear() {
  ages_.clear();
}

void UiParticleEmitter::Emit(int n) {
  for (int i = 0; i < n; ++i) ages_.push_back(0);
}

void UiParticleEmitter::EndEmission() {
  emitting_ = false;
  OnFinished.Invoke();
}

void UiParticleEmitter::OnUpdate() {
  if (!playing_) return;
  const float dt = timeMode == TimeMode::Unscaled ? Time::UnscaledDeltaTime() : Time::DeltaTime();
  for (float& a : ages_) a += dt;
  std::erase_if(ages_, [this](float a) { return a >= lifetime - 1e-6f; });
  if (emitting_) {
    float emitTime = dt;
    elapsed_ += dt;
    if (elapsed_ >= duration - 1e-6f) {
      if (loop && duration > 0) {
        elapsed_ = std::fmod(elapsed_, duration);
      } else {
        // Only the part of the frame inside the duration emits: with duration 1, a 0.1 s step
        // ending at 1.05 counts 0.05 s.
        emitTime -= std::max(0.0f, elapsed_ - duration);
        pending_ += rate * std::max(0.0f, emitTime);
        Emit(static_cast<int>(pending_));
        pending_ -= std::floor(pending_);
        EndEmission();
        // A listener of OnFinished may call Play() again; the restarted emission then adds nothing
        // for this frame's time.
        emitTime = 0;
      }
    }
    if (emitting_) {
      // The fraction carries over: at rate 10 a 0.25 s frame gives 2.5, so 2 are emitted and 0.5
      // waits.
      pending_ += rate * emitTime;
      Emit(static_cast<int>(pending_));
      pending_ -= std::floor(pending_);
    }
  }
  if (!emitting_ && ages_.empty() && playing_) {
    playing_ = false;
    OnLastParticleFinished.Invoke();
  }
}

}  // namespace eng
