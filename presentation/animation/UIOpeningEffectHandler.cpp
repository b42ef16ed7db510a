/*
 * Restarts the object's own TweenAnimation on every enable: rebuild first, then the starting
 * scale, then play.
 */
#include "presentation/animation/UIOpeningEffectHandler.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TweenAnimation.h"

void UIOpeningEffectHandler::OnEnable() {
  auto* animation = GetComponent<eng::TweenAnimation>();
  if (!animation) return;
  animation->Rebuild();
  GetTransform().SetLocalScale({_startingScale, _startingScale, _startingScale});
  animation->Play();
}
