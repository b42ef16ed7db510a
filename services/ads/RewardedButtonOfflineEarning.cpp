/*
 * Pays out the offline offer once the base class reports a paid view: it works out the boosted
 * sum, lets the offline manager collect, then starts the money icons and passes the sum to the
 * event manager.
 */
#include "services/ads/RewardedButtonOfflineEarning.h"

#include "core/neighbours/IQuillonEventManager.h"
#include "engine/core/CompatMath.h"
#include "presentation/effects/CanvasEffectManager.h"
#include "presentation/effects/CurrencyFlyAnimator.h"
#include "village/offline/OfflineEarningManager.h"

void RewardedButtonOfflineEarning::OnRewardedCompleted() {
  OfflineEarningManager* offline = OfflineEarningManager::RegisteredInstance();
  if (!offline) return;
  // Worked out before the collect call, so the figure does not depend on what collecting does to
  // offlineEarnings; 200 at a ratio of 3 gives 600.
  const double amount = offline->offlineEarnings * offline->RewardedRatio;
  offline->CollectOfflineEarningsRewardedComplete();
  if (const CanvasEffectManager* effects = CanvasEffectManager::RegisteredInstance())
    if (CurrencyFlyAnimator* flights = effects->CurrencyFlyAnimator()) flights->FlyMoney({0, 0}, 0);
  if (IQuillonEventManager* events = IQuillonEventManager::Current())
    events->SendCollectEvent("rewarded", kPlacement, "hc", "currency", "OfflineEarning", 1,
                             eng::CompatMath::ToInt(amount));
}
