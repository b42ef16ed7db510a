#pragma once
// The marker that shows a land as a target of the dice board's raid, steal
// or shield; it hides when the action ends and when it is disabled.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class LandPointerHandler : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> pointerObject;

  void OnEnable() override;
  void OnDisable() override;
  void ActivateObject(bool active);

 private:
  void Hide() { ActivateObject(false); }
  bool _subscribed = false;
};
