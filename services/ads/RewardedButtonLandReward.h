#pragma once
// The conquest pop-up's rewarded button: a watched advertisement multiplies
// the conquered land's money and population by the reward multiplier once
// more, then the pop-up ends as its claim button ends it.
#include "engine/core/Ref.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/panel/LandTakenButtonHandler.h"
#include "services/ads/RewardedVideoButton.h"

class RewardedButtonLandReward : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "LandReward";

  eng::Ref<LandTakenRewardHandler> rewardHandler;
  eng::Ref<LandTakenButtonHandler> claimButton;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
