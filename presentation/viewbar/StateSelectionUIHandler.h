#pragma once
// An arrow bobbing above an element of the view bar: from _startYOffset above
// its anchor it moves _moveDistance on the world's y axis and back, each way
// over _duration, for as long as it is shown.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Image.h"

class StateSelectionUIHandler : public eng::Component {
 public:
  eng::Ref<eng::Image> _arrowImage;
  eng::Ref<eng::Transform> _parentTransform;
  float _startYOffset = 300;
  float _moveDistance = -100;
  float _duration = 0.5f;

  void OnEnable() override;
  void OnDisable() override;
};
