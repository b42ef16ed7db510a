/*
 * Routes the clip event named "AnimationEvent" to the dust particles; other events and an unset
 * particle system are quietly ignored.
 */
#include "village/ambient/StoneCuttingWorkerAnimationController.h"

void StoneCuttingWorkerAnimationController::AnimationEvent() {
  if (eng::ParticleSystem* poof = _poofParticle.Get()) poof->Play();
}

void StoneCuttingWorkerAnimationController::OnAnimationEvent(const eng::AnimationEvent& e) {
  if (e.functionName == "AnimationEvent") AnimationEvent();
}
