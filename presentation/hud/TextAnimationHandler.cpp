#include "presentation/hud/TextAnimationHandler.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

void TextAnimationHandler::PlayAnimation(eng::Transform* target) const {
  if (!target || eng::tw::IsTweening(*target)) return;
  eng::tw::PunchScale(*target, _punchVector, _duration, _vibrato, 1.0f).SetEase(eng::Ease::Linear);
}
