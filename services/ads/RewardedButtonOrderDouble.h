#pragma once
// The special customer's rewarded accept: a watched advertisement accepts the
// special order of the handler's offer.
#include "engine/core/Ref.h"
#include "services/ads/RewardedVideoButton.h"
#include "village/orders/OrderHandler.h"

class RewardedButtonOrderDouble : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "OrderDouble";

  eng::Ref<OrderHandler> orderHandler;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
