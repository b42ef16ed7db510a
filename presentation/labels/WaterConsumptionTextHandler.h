#pragma once
// The water a house needs, on the village building panel: "<amount> kL"
// while the open panel is a house's; the same amount, as a whole number, is
// the water figure of the village-upgrade analytics event being prepared.
// Written when enabled and whenever a house's build view grows (the
// village's builder adds that event through Refresh(); followed while enabled).
#include "core/util/FollowedEvents.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/TextLabel.h"

class WaterConsumptionTextHandler : public eng::Component {
 public:
  // Takes the label of the same scene object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Nothing unless the selected building is a house.
  void SetText();

  FollowedEvents& Refresh() { return refresh_; }

 private:
  eng::Ref<eng::TextLabel> _waterConsumptionText;
  FollowedEvents refresh_{[this] { SetText(); }, this};
};
