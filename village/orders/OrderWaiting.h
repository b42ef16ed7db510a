#pragma once
// The countdown before the next customers come: it runs on plain frame time
// while the order waits, the village is active and the trade building is
// Unlocked, and pauses otherwise; the seconds run are saved every frame. At
// the end the order moves on to new offers. The wait can be skipped for 50
// gems (once the trade tutorial is finished) or by a rewarded view; a skip
// while the countdown is paused ends the wait as soon as it runs again.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextLabel.h"
#include "village/orders/OrderBase.h"

class OrderWaiting : public OrderBase {
 public:
  static constexpr int SkipCost = 50;

  eng::Ref<eng::TextLabel> _countdownText;
  eng::Ref<eng::TextLabel> _countdownUIText;
  eng::Ref<eng::SceneObject> _skipItObject;
  eng::Ref<eng::Button> _skipItButton;
  eng::Ref<eng::TextLabel> _skipItCostText;
  float _countdownDuration = 30;

  float Timer() const { return _timer; }
  void SetTimer(float seconds) { _timer = seconds; }

  void Activate(bool isActive) override;
  void OnUpdate() override;

  // Takes 50 gems, then ends the countdown; nothing without them.
  void OnSkipItButtonPressed();
  void OnSkipItRewardedCompleted() { ForceCompleteTimer(); }
  void ForceCompleteTimer();
  // The skip price on its label and the skip button usable exactly with 50 gems.
  void SetSkipIt();

 private:
  bool CanCount();
  void SetTexts();

  float _timer = 0;
};
