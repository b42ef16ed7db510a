#pragma once
// The trade countdown's rewarded skip: a watched advertisement ends the wait.
#include "engine/core/Ref.h"
#include "services/ads/RewardedVideoButton.h"
#include "village/orders/OrderWaiting.h"

class RewardedButtonTradeSkipIt : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "TradeSkipIt";

  eng::Ref<OrderWaiting> orderWaiting;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
