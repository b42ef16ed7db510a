#pragma once
// The entry animation of a panel: when shown, it starts from a uniform scale
// and plays the designer's tween on the same object again.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/tween/TweenAnimation.h"

class LevelEndEffectHandler : public eng::Component {
 public:
  float _initialScale = 0;
  eng::Ref<eng::TweenAnimation> _entryTween;

  void OnCreate() override;
  void OnEnable() override;
};

// The decision card's entry: scale 0, then the base entry a few frame times later.
class ActionEffectHandler : public LevelEndEffectHandler {
 public:
  int _startDelayInFrames = 5;

  void OnEnable() override;
};
