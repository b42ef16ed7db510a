#pragma once
// The confetti over a land the player has just taken: a tile raises
// OnLandTaken with its castle's transform, and the handler moves its
// particle system there and plays it. The particle system is stopped at start.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/UiParticleEmitter.h"

class LandParticleEffectHandler : public eng::Component {
 public:
  static inline eng::ProcessStatic<eng::Event<eng::Transform&>> OnLandTaken{};

  eng::Ref<eng::UiParticleEmitter> _confettiPS;

  // Stops the particle system and listens to OnLandTaken.
  void OnStart() override;
  void OnDestroy() override;
  // Nothing without a particle system or a target.
  void PlayConfettiEffect(eng::Transform* target);

 private:
  void OnLandTakenRaised(eng::Transform& target) { PlayConfettiEffect(&target); }
};
