/*
 * Restarts a panel's tween each time the panel is enabled, from a set scale; the derived class
 * first hides its object at scale 0 and then runs the base entry after a delay.
 */
#include "presentation/effects/LevelEndEffectHandler.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

void LevelEndEffectHandler::OnCreate() {
  if (!_entryTween) _entryTween = eng::Ref<eng::TweenAnimation>(GetComponent<eng::TweenAnimation>());
}

void LevelEndEffectHandler::OnEnable() {
  eng::TweenAnimation* tween = _entryTween.Get();
  if (!tween) return;
  tween->Rebuild();
  GetTransform().SetLocalScale({_initialScale, _initialScale, _initialScale});
  tween->Play();
}

void ActionEffectHandler::OnEnable() {
  eng::TweenAnimation* tween = _entryTween.Get();
  if (!tween) return;
  GetTransform().SetLocalScale({0, 0, 0});
  tween->Rebuild();
  // The wait is estimated from the current frame: at 0.02 s, 5 frames give 0.1 s.
  eng::tw::After(
      *this, eng::Time::DeltaTime() * static_cast<float>(_startDelayInFrames),
      [this] { LevelEndEffectHandler::OnEnable(); }, eng::TimeMode::Scaled);
}
