#pragma once
// The short scale punch of a counter whose number changed. A change that
// arrives while a punch runs updates the text without a second punch.
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace eng {
class Transform;
}

class TextAnimationHandler {
 public:
  TextAnimationHandler() = default;
  TextAnimationHandler(eng::Vec3 punchVector, float duration, int vibrato)
      : _punchVector(punchVector), _duration(duration), _vibrato(vibrato) {}

  // Punches the transform's scale (elasticity 1, linear) and settles back at
  // its start value; nothing for no transform or one that is already tweening.
  // Gives the punch started (none when nothing started).
  eng::Tween PlayAnimation(eng::Transform* target) const;
  // Whether PlayAnimation would start a punch on this transform now.
  bool WouldPlay(const eng::Transform& target) const;

  eng::Vec3 _punchVector{0.125f, 0.125f, 0.125f};
  float _duration = 0.25f;
  int _vibrato = 5;
};
