#pragma once
// Puffs the stone cutter's dust when his chisel strikes: his clip calls
// "AnimationEvent" through an animation event.
#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Component.h"

class StoneCuttingWorkerAnimationController : public eng::Component, public eng::AnimationEventReceiver {
 public:
  eng::Ref<eng::ParticleSystem> _poofParticle;

  void AnimationEvent();
  void OnAnimationEvent(const eng::AnimationEvent& e) override;
};
