#pragma once
// The completed order's rewarded collect: a watched advertisement pays the
// reward times the content ratio, with the money icons flying.
#include "engine/core/Ref.h"
#include "services/ads/RewardedVideoButton.h"
#include "village/orders/OrderComplete.h"

class RewardedButtonTradeDouble : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "TradeDouble";

  eng::Ref<OrderComplete> orderComplete;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
