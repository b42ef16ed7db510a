/*
 * Invokes onAddRewarded on a paid view and only then raises the collect event, with count and
 * amount both 0.
 */
#include "services/ads/RewardedHireLandLord.h"

#include "core/neighbours/IQuillonEventManager.h"

void RewardedHireLandLord::OnRewardedCompleted() {
  onAddRewarded.Invoke();
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    events->SendCollectEvent("rewarded", kPlacement, "rvLandlord", "landlord", "LandOwner", 0, 0);
}
