#pragma once
// The countdown of a shielded land: each frame the record's shield time runs
// down by the frame's scaled time and shows as minutes and seconds; at 0 the
// shield ends and the countdown hides.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/TextLabel.h"

class Land;

class LandShieldTimerHandler : public eng::Component {
 public:
  eng::Ref<Land> myLand;
  eng::Ref<eng::SceneObject> timerObject;
  eng::Ref<eng::TextLabel> timerText;

  void OnUpdate() override;

  // "{0:00}:{1:00}": whole minutes, then the whole seconds of the rest.
  static std::string FormatShieldTime(float seconds);
};
