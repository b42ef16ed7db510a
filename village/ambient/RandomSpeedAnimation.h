#pragma once
// Gives an animated figure of the village a playback speed of its own, so
// that neighbours playing the same clip drift apart; its clip calls
// "SetRandomAnimationSpeed" through an animation event.
#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "village/ambient/AmbientRandom.h"

class RandomSpeedAnimation : public eng::Component, public eng::AnimationEventReceiver {
 public:
  float _lowSpeed = 0.9f;
  float _highSpeed = 1.1f;
  // The scenery's own draws.
  AmbientRandom Draws{0x5BEED0A1};

  // Takes the animator on the same object.
  void OnCreate() override;
  // A speed from _lowSpeed to _highSpeed, both included.
  void SetRandomAnimationSpeed();
  void OnAnimationEvent(const eng::AnimationEvent& e) override;

 private:
  eng::Ref<eng::Animator> _animator;
};
