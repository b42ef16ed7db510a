/*
 * Passes a completed view to the linked widget, if any.
 */
#include "services/ads/RewardedButtonLandUpgrade.h"

void RewardedButtonLandUpgrade::OnRewardedCompleted() {
  if (MainCastle::BuildingBase* widget = building.Get()) widget->OnUpgradedReward();
}
