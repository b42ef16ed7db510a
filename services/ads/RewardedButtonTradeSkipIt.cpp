/*
 * Tells the linked waiting order, if there is one, that its skip was paid for; the collect event
 * is raised either way.
 */
#include "services/ads/RewardedButtonTradeSkipIt.h"

#include "core/neighbours/IQuillonEventManager.h"

void RewardedButtonTradeSkipIt::OnRewardedCompleted() {
  if (OrderWaiting* waiting = orderWaiting.Get()) waiting->OnSkipItRewardedCompleted();
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    events->SendCollectEvent("rewarded", kPlacement, "skip_it", "skip_it", "Trade", 1, 0);
}
