#pragma once
// A world object that answers a tap picked by ObjectClickHandler.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

class Clickable : public eng::Component {
 public:
  virtual void OnClick() = 0;
};

// A clickable that only marks its target; a tap on it does nothing.
class ClickableObject : public Clickable {
 public:
  eng::Ref<eng::Transform> targetObject;

  void OnClick() override {}
};
