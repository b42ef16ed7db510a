/*
 * Draws a new playback speed for the animator found in OnCreate whenever the clip raises the
 * matching event; other event names are ignored.
 */
#include "village/ambient/RandomSpeedAnimation.h"

#include "engine/log/Log.h"

void RandomSpeedAnimation::OnCreate() {
  _animator = GetComponent<eng::Animator>();
}

void RandomSpeedAnimation::SetRandomAnimationSpeed() {
  eng::Animator* animator = _animator.Get();
  if (!animator) {
    eng::Log::Warning("RandomSpeedAnimation: Animator component not found.", this);
    return;
  }
  // Each draw replaces the last speed instead of multiplying it, so repeated events stay within
  // the range.
  animator->SetSpeed(Draws.Range(_lowSpeed, _highSpeed));
}

void RandomSpeedAnimation::OnAnimationEvent(const eng::AnimationEvent& e) {
  if (e.functionName == "SetRandomAnimationSpeed") SetRandomAnimationSpeed();
}
