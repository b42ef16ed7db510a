#pragma once
// The cabinet's close button cannot be pressed while the minister tutorial
// runs.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class MinisterCloseButtonHandle : public eng::Component {
 public:
  eng::Ref<eng::Button> _ministerCloseButton;

  void OnEnable() override;
  void OnDisable() override;

  void OnMinisterTutorialStart();
  void OnMinisterTutorialEnd();
};
