#pragma once
// One button of the view bar: the clickable button of a view and its
// notification dot, which the notification timers light and put out.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Button.h"

class SelectionAreaSingleItem : public eng::Component {
 public:
  eng::Ref<eng::Button> _mapStateButton;
  eng::Ref<eng::SceneObject> notificationObject;

  void SetInteractable(bool interactable) {
    if (eng::Button* button = _mapStateButton.Get()) button->SetInteractable(interactable);
  }
  // Shows or hides the dot.
  void SetNotificationActive(bool active) {
    if (eng::SceneObject* dot = notificationObject.Get()) dot->SetActive(active);
  }
  bool IsNotificationActiveSelf() const {
    const eng::SceneObject* dot = notificationObject.Get();
    return dot && dot->ActiveSelf();
  }
  // The dot is shown and so is the bar that holds it.
  bool IsNotificationActiveInHierarchy() const {
    const eng::SceneObject* dot = notificationObject.Get();
    return dot && dot->ActiveInHierarchy();
  }
};
