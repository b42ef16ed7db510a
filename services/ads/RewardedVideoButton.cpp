/*
 * Runs the cycle shared by the rewarded buttons: OnStart hooks the click and the publisher's
 * reward callback, a tap sets waiting_ and asks for the placement, and a matching reward clears
 * the flag and calls the subclass's OnRewardedCompleted. Offer counts live in one static map keyed
 * by placement, so buttons with the same placement add to the same count.
 */
#include "services/ads/RewardedVideoButton.h"

#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

void RewardedVideoButton::OnStart() {
  if (eng::Button* b = button.Get()) b->OnClick.AddPersistent<&RewardedVideoButton::OnClick>(this);
  if (!eng::DeviceServices::HasCurrent()) return;
  const eng::Ref<RewardedVideoButton> self(*this);
  eng::DeviceServices::Current().Sdks().Publisher().AddOnRewardedVideoAdRewardedListener(
      [self](const std::string& placement, const eng::AdInfo&) {
        if (RewardedVideoButton* me = self.Get()) me->OnRewardedPaid(placement);
      });
}

void RewardedVideoButton::OnClick() {
  // CanStartView is asked before waiting_ is set, so a refused tap does not mark this button as
  // the one to be paid.
  if (!eng::DeviceServices::HasCurrent() || !CanStartView()) return;
  // The publisher decides: without an advertisement to show nothing follows.
  waiting_ = true;
  eng::DeviceServices::Current().Sdks().Publisher().ShowRewardedVideo(Placement());
}

void RewardedVideoButton::OnRewardedPaid(const std::string& placement) {
  // Several buttons may share a placement: only the one that asked is paid.
  if (!waiting_ || placement != Placement()) return;
  // Cleared before the reward runs, so one tap pays at most once.
  waiting_ = false;
  OnRewardedCompleted();
}

int RewardedVideoButton::OfferCount(const std::string& placement) {
  // Uses find rather than operator[], so asking about a placement never offered gives 0 without
  // adding an entry.
  const auto it = offerCounts_->find(placement);
  return it == offerCounts_->end() ? 0 : it->second;
}

void RewardedVideoButton::SetOfferCount() {
  // A new placement starts at 0, so its first offer makes 1; the count rises even when there are
  // no device services to hear the event.
  ++offerCounts_.Get()[Placement()];
  SendAdEvent("offered");
}

void RewardedVideoButton::OnTimerEnd() {
  SendAdEvent("declined");
}

void RewardedVideoButton::SendAdEvent(const std::string& status) const {
  if (!eng::DeviceServices::HasCurrent()) return;
  eng::DeviceServices::Current().Sdks().Publisher().CustomEvent(
      "rewarded_video", eng::SdkParams{{"placement", std::string(Placement())}, {"status", status}});
}
