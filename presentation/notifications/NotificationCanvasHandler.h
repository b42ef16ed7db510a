#pragma once
// The rival's badge beside the map dot: when the map dot lights, a random
// old man's portrait with a taunt; it hides on entering the map or family view.
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"

class NotificationCanvasHandler : public eng::Component {
 public:
  static constexpr const char* kTaunt = "I shall be your devil !!!";
  // The old-age sprite of a random male portrait (no repeat until all were
  // drawn); null when there is none. Installed by the court's builder.
  static inline SceneHook<eng::AssetRef<eng::Sprite>()> RandomOldMalePortrait{
      "NotificationCanvasHandler.RandomOldMalePortrait", SceneHookScope::Process};

  eng::Ref<eng::SceneObject> _notificationObject;
  eng::Ref<eng::Image> _characterIcon;
  eng::Ref<eng::TextLabel> _notificationText;

  void OnEnable() override;
  void OnDisable() override;
  void OnNotificationActive();
  void OnNotificationDeactive();
};
