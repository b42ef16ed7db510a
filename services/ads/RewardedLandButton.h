#pragma once
// The rewarded advertisement behind a button of the selected-land panel: a
// tap plays the button's placement, and when the publisher pays it the
// panel hears of the completed view. The two buttons differ only in their
// placement and in what the panel does with the view.
#include <string>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class RewardedLandButton : public eng::Component {
 public:
  eng::Ref<eng::Button> button;

  void OnStart() override;
  // The button's click: asks the publisher for the advertisement.
  void OnClick();
  // The publisher paid the advertisement of this button.
  void OnRewardedCompleted();

 protected:
  virtual const char* Placement() const = 0;
  // What the completed view does to the selected land.
  virtual void OnViewCompleted() = 0;

 private:
  bool waiting_ = false;
};
