#pragma once
// An opening scale: when shown, the object starts at _startingScale and the
// configured tween animation on the same object plays again from there.
#include "engine/scene/Component.h"

class UIOpeningEffectHandler : public eng::Component {
 public:
  float _startingScale = 0.8f;

  void OnEnable() override;
};
