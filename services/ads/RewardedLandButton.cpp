/*
 * Ties a land panel button to the publisher's rewarded advertisement: OnStart hooks the click and
 * the reward callback, a click sets waiting_, and a reward for the same placement then leads to
 * OnViewCompleted.
 */
#include "services/ads/RewardedLandButton.h"

#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

void RewardedLandButton::OnStart() {
  if (eng::Button* b = button.Get()) b->OnClick.AddPersistent<&RewardedLandButton::OnClick>(this);
  if (!eng::DeviceServices::HasCurrent()) return;
  // The listener keeps a Ref and checks it on each call, so a reward that arrives after the button
  // is gone is dropped.
  const eng::Ref<RewardedLandButton> self(*this);
  eng::DeviceServices::Current().Sdks().Publisher().AddOnRewardedVideoAdRewardedListener(
      [self](const std::string& placement, const eng::AdInfo&) {
        RewardedLandButton* me = self.Get();
        if (me && placement == me->Placement()) me->OnRewardedCompleted();
      });
}

void RewardedLandButton::OnClick() {
  if (!eng::DeviceServices::HasCurrent()) return;
  // The publisher decides: without an advertisement to show nothing follows.
  waiting_ = true;
  eng::DeviceServices::Current().Sdks().Publisher().ShowRewardedVideo(Placement());
}

void RewardedLandButton::OnRewardedCompleted() {
  if (!waiting_) return;
  // Cleared before the view is handed on, so a second reward without a new click does nothing.
  waiting_ = false;
  OnViewCompleted();
}
