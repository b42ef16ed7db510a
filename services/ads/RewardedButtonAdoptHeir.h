#pragma once
// The adoption pop-up's claim button: a tap plays a rewarded advertisement,
// and when it has been watched the offered heir joins the family.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"

class RewardedButtonAdoptHeir : public eng::Component {
 public:
  static constexpr const char* kPlacement = "AdoptHeir";

  eng::Ref<eng::Button> button;

  void OnStart() override;
  // The button's click: asks the publisher for the advertisement.
  void OnClick();
  // The publisher paid the advertisement of this button.
  void OnRewardedCompleted();

 private:
  bool waiting_ = false;
};
