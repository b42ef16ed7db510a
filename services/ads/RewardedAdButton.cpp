/*
 * Ties a click to a later payment through waiting_: the click sets it, and the first matching
 * payment clears it and grants the reward. One click therefore yields at most one reward.
 */
#include "services/ads/RewardedAdButton.h"

#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

void RewardedAdButton::OnStart() {
  if (eng::Button* b = button.Get()) b->OnClick.AddPersistent<&RewardedAdButton::OnClick>(this);
  if (!eng::DeviceServices::HasCurrent()) return;
  // The listener is not removed here, so it holds a Ref and checks it instead of capturing this.
  const eng::Ref<RewardedAdButton> self(*this);
  eng::DeviceServices::Current().Sdks().Publisher().AddOnRewardedVideoAdRewardedListener(
      [self](const std::string& placement, const eng::AdInfo&) {
        RewardedAdButton* me = self.Get();
        if (me && placement == me->Placement()) me->OnRewardedCompleted();
      });
}

void RewardedAdButton::OnClick() {
  if (!eng::DeviceServices::HasCurrent()) return;
  // The publisher decides: without an advertisement to show nothing follows.
  waiting_ = true;
  eng::DeviceServices::Current().Sdks().Publisher().ShowRewardedVideo(Placement());
}

void RewardedAdButton::OnRewardedCompleted() {
  // Buttons can share a placement; one that was not clicked ignores the payment.
  if (!waiting_) return;
  waiting_ = false;
  OnViewCompleted();
}
