#pragma once
// A staggered pop of a panel's children whenever the panel is shown: each
// child in turn grows a little and returns.
#include "engine/scene/Component.h"

class OptionScaleEffect : public eng::Component {
 public:
  float _startDelay = 0.4f;
  float _staggerDelay = 0.05f;
  float _scaleMultiplier = 1.1f;
  float _animationDuration = 0.15f;

  void PlayAnimation();
  void OnEnable() override { PlayAnimation(); }
};
