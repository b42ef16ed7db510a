/*
 * Passes a paid view to the linked expansion upgrade, or does nothing without one.
 */
#include "services/ads/RewardedButtonWatermillExpand.h"

void RewardedButtonWatermillExpand::OnRewardedCompleted() {
  if (UpgradeExpand* expand = _upgradeExpand.Get()) expand->OnRewardedButtonClicked();
}
