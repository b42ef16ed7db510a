#pragma once
// A particle emitter on a canvas, as counts only: particles are emitted at a
// rate (plus a burst at Play) for a duration, live for a lifetime, and two
// finish signals tell when emission ended and when the last particle died.
// An attractor target is kept for the effects that fly particles to it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneEvent.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"
#include "engine/tween/TimeMode.h"

namespace eng {

class UiParticleEmitter : public Component {
 public:
  float rate = 10;     // particles a second while emitting
  int burst = 0;       // particles emitted at Play
  float duration = 1;  // seconds of emission
  bool loop = false;   // emits until stopped
  float lifetime = 1;  // seconds a particle lives
  TimeMode timeMode = TimeMode::Unscaled;
  Ref<RectTransform> attractorTarget;

  SceneEvent<> OnFinished;              // emission ended (duration over or stopped)
  SceneEvent<> OnLastParticleFinished;  // and afterwards the last particle died

  void Play();
  // Ends emission; living particles play out.
  void Stop();
  // Removes every living particle.
  void Clear();
  bool IsPlaying() const { return playing_; }
  bool IsEmitting() const { return emitting_; }
  int ParticleCount() const { return static_cast<int>(ages_.size()); }

  void OnUpdate() override;

 private:
  void EndEmission();
  void Emit(int n);

  std::vector<float> ages_;
  float elapsed_ = 0;
  float pending_ = 0;
  bool playing_ = false;
  bool emitting_ = false;
};

}  // namespace eng
