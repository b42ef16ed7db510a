/*
 * Counts an offer each time it is enabled and passes a paid view to the linked upgrade, if there
 * is one.
 */
#include "services/ads/RewardedButtonStoneyardExpand.h"

void RewardedButtonStoneyardExpand::OnEnable() {
  SetOfferCount();
}

void RewardedButtonStoneyardExpand::OnRewardedCompleted() {
  if (UpgradeExpand* expand = _upgradeExpand.Get()) expand->OnRewardedButtonClicked();
}
