/*
 * Hands a paid view to the offer held in the handler's NewState; the collect event is raised even
 * when there is no handler or offer.
 */
#include "services/ads/RewardedButtonOrderDouble.h"

#include "core/neighbours/IQuillonEventManager.h"

void RewardedButtonOrderDouble::OnRewardedCompleted() {
  OrderHandler* handler = orderHandler.Get();
  if (OrderNew* offer = handler ? handler->NewState.Get() : nullptr) offer->OnRewardedAcceptButtonPressed();
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    events->SendCollectEvent("rewarded", kPlacement, "order_double", "order", "Trade", 1, 0);
}
