#pragma once
// A badge shown whenever a family, map or village dot lights; it hides only
// when its own component is disabled.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class NotificationObjectHandler : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> _notificationObject;

  void OnEnable() override;
  void OnDisable() override;
  void OnNotificationActive();
};
