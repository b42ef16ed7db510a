#pragma once
// The transparent area around an open building panel: a tap on it closes
// the panel, but not before the village tutorial's steps are completed. The
// trade post's and the food post's panels close at once (BuildingParent is
// hidden), the others with the tab opener's closing animation.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class BuildingTransparentTouch : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> BuildingParent;

  void OnClick();
  void CloseWithEffect();
};
