/*
 * Ties one confetti emitter to a static event: the handler subscribes at start and unsubscribes on
 * destroy, so the event keeps no listener that is gone.
 */
#include "map/lands/LandParticleEffectHandler.h"

void LandParticleEffectHandler::OnStart() {
  if (eng::UiParticleEmitter* confetti = _confettiPS.Get()) confetti->Stop();
  OnLandTaken->Add<&LandParticleEffectHandler::OnLandTakenRaised>(this);
}

void LandParticleEffectHandler::OnDestroy() {
  OnLandTaken->Remove<&LandParticleEffectHandler::OnLandTakenRaised>(this);
}

void LandParticleEffectHandler::PlayConfettiEffect(eng::Transform* target) {
  eng::UiParticleEmitter* confetti = _confettiPS.Get();
  if (!confetti || !target) return;
  // Moved before Play so the burst starts at the target.
  confetti->GetTransform().SetPosition(target->Position());
  confetti->Play();
}
