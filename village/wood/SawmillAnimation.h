#pragma once
// The sawmill's gear: it drops to its working height, throws sparks while it
// spins (20 turns of 0.2 s), rises again, rests 10 s and starts over, for as
// long as the sawmill stands.
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/tween/Tween.h"

class SawmillAnimation : public eng::Component {
 public:
  static constexpr float kWorkingHeight = 0.5f;
  static constexpr float kRestingHeight = 0.75f;

  eng::Ref<eng::Transform> _gear;
  eng::Ref<eng::ParticleSystem> _gearParticle;
  float _rotationDuration = 0.2f;
  int _rotationLoops = 20;
  float _moveDuration = 0.2f;
  float _loopDelay = 10;
  eng::Sequence _animationSequence;

  void OnStart() override { Play(); }
  void OnDestroy() override;
  void Play();

 private:
  void Sparks(bool on);
};
