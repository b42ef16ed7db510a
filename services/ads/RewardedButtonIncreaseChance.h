#pragma once
// The selected-land panel's button that raises the attack chance against a
// rival land with rewarded views.
#include "services/ads/RewardedVideoButton.h"

class RewardedButtonIncreaseChance : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "IncreaseChance";

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
