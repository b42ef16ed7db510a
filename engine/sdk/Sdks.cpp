/*
 * Puts the local SDKs on one dispatcher and one clock source, and scripts the publisher for play.
 * ConfigureForPlay belongs before the publisher's Start, which reads the ready delay when it
 * schedules.
 */
#include "engine/sdk/Sdks.h"

namespace eng {

Sdks::Sdks(FrameStampSource clock)
    : publisher_(dispatcher_, clock),
      analytics_(dispatcher_, clock),
      attribution_(dispatcher_, clock),
      social_(dispatcher_, clock),
      sheets_(dispatcher_, clock) {}

void Sdks::ConfigureForPlay(std::vector<LocalProduct> catalogue) {
  auto& s = publisher_.Script();
  s.readyAfter = 0.5;
  s.rewardedAvailable = true;
  s.nextRewarded = RewardedOutcome::RewardThenClose;
  s.rewardedDuration = 1.0;
  s.interstitialShows = true;
  s.products = std::move(catalogue);
  s.purchase = PurchaseOutcome::Success;
  s.storeAvailable = true;
}

}  // namespace eng
