#pragma once
// The selected-land panel's button that buys a free land with rewarded
// views instead of money.
#include "services/ads/RewardedVideoButton.h"

class RewardedButtonFreeLandBuy : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "FreeLandBuy";

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
