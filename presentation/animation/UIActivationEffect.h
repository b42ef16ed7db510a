#pragma once
// Pops a panel's children in one after another when it is shown: each child
// starts at scale 0 and, childBreak × (i + 1) seconds after the panel shows,
// grows to 1 over effectDuration. OnEffectComplete is raised when the last
// child has grown.
#include "engine/core/Event.h"
#include "engine/scene/Component.h"
#include "engine/tween/Ease.h"

class UIActivationEffect : public eng::Component {
 public:
  float childBreak = 0.05f;
  float effectDuration = 0.4f;
  eng::Ease effectEase = eng::Ease::OutBack;
  eng::Event<> OnEffectComplete;

  void OnEnable() override;
};
