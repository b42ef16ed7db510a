/*
 * Starts a scale punch on a transform unless a tween already runs on it, so punches cannot stack
 * and distort the resting scale.
 */
#include "presentation/hud/TextAnimationHandler.h"

#include "engine/scene/Transform.h"
#include "engine/tween/Tw.h"

bool TextAnimationHandler::WouldPlay(const eng::Transform& target) const {
  return !eng::tw::IsTweening(target);
}

eng::Tween TextAnimationHandler::PlayAnimation(eng::Transform* target) const {
  if (!target || !WouldPlay(*target)) return {};
  return eng::tw::PunchScale(*target, _punchVector, _duration, _vibrato, 1.0f).SetEase(eng::Ease::Linear);
}
