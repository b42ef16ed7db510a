#pragma once
// The base of the rewarded-advertisement buttons: a tap plays the button's
// placement, and when the publisher pays it the button's reward follows.
// Each button names its placement and its reward.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class RewardedAdButton : public eng::Component {
 public:
  eng::Ref<eng::Button> button;

  void OnStart() override;
  // The button's click: asks the publisher for the advertisement.
  void OnClick();
  // The publisher paid the advertisement of this button.
  void OnRewardedCompleted();

 protected:
  virtual const char* Placement() const = 0;
  // The reward of a watched advertisement.
  virtual void OnViewCompleted() = 0;

 private:
  bool waiting_ = false;
};
