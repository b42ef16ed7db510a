#pragma once
// The confetti over a land the player has just taken: raised with the
// castle's transform, played by the conquest effects.
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/scene/Transform.h"

class LandParticleEffectHandler {
 public:
  static inline eng::ProcessStatic<eng::Event<eng::Transform&>> OnLandTaken{};
};
