/*
 * Grants the extra reward, then closes the pop-up through its claim button, or directly when none
 * is linked.
 */
#include "services/ads/RewardedButtonLandReward.h"

#include "engine/log/Log.h"

void RewardedButtonLandReward::OnRewardedCompleted() {
  LandTakenRewardHandler* popUp = rewardHandler.Get();
  if (!popUp || !popUp->CurrentLand()) {
    eng::Log::Warning("Selected Land is null", this);
    return;
  }
  // Given first, while the pop-up still has its land.
  popUp->GiveReward();
  if (LandTakenButtonHandler* claim = claimButton.Get())
    claim->ClaimLand(true);
  else
    popUp->ClosePopUp(true);
}
