/*
 * Completes a finished order after a paid view: it works out the sum from the handler's reward,
 * starts the money icons, tells the order and passes the sum to the event manager.
 */
#include "services/ads/RewardedButtonTradeDouble.h"

#include "core/neighbours/IQuillonEventManager.h"
#include "engine/core/CompatMath.h"
#include "presentation/effects/CanvasEffectManager.h"
#include "presentation/effects/CurrencyFlyAnimator.h"
#include "village/orders/OrderHandler.h"

void RewardedButtonTradeDouble::OnRewardedCompleted() {
  OrderComplete* complete = orderComplete.Get();
  if (!complete) return;
  const OrderHandler* handler = complete->Handler();
  // Taken before OnRewardedAcceptCompleted, so the sum holds whatever that call does to the order;
  // a reward of 50 at a ratio of 2 gives 100, and no handler gives 0.
  const double paid = handler ? static_cast<double>(handler->GetReward()) * complete->RewardRatio() : 0;
  if (const CanvasEffectManager* effects = CanvasEffectManager::RegisteredInstance())
    if (CurrencyFlyAnimator* flights = effects->CurrencyFlyAnimator()) flights->FlyMoney({0, 0}, 0);
  complete->OnRewardedAcceptCompleted();
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    events->SendCollectEvent("rewarded", kPlacement, "trade_2x", "currency", "Trade", 1,
                             eng::CompatMath::ToInt(paid));
}
