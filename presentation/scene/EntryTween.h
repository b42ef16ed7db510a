#pragma once
// The designer tween that the panels' entry effects play again each time
// their panel is shown: a scale up to 1 over 0.3 s, OutBack, not played on its own.
//
//   AddEntryTween(panel).AddComponent<LevelEndEffectHandler>()._initialScale = 0.8f;
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenAnimation.h"

inline eng::SceneObject& AddEntryTween(eng::SceneObject& panel) {
  auto& tween = panel.AddComponent<eng::TweenAnimation>();
  tween.kind = eng::TweenAnimationKind::Scale;
  tween.endValue = {1, 1, 1};
  tween.duration = 0.3f;
  tween.ease = eng::Ease::OutBack;
  tween.autoPlay = false;
  return panel;
}
