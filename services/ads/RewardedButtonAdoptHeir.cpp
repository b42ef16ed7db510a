#include "services/ads/RewardedButtonAdoptHeir.h"

#include <string>

#include "court/adopt/AdoptHeirManager.h"
#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

void RewardedButtonAdoptHeir::OnStart() {
  if (eng::Button* b = button.Get()) b->OnClick.AddPersistent<&RewardedButtonAdoptHeir::OnClick>(this);
  if (!eng::DeviceServices::HasCurrent()) return;
  const eng::Ref<RewardedButtonAdoptHeir> self(*this);
  eng::DeviceServices::Current().Sdks().Publisher().AddOnRewardedVideoAdRewardedListener(
      [self](const std::string& placement, const eng::AdInfo&) {
        RewardedButtonAdoptHeir* me = self.Get();
        if (me && placement == kPlacement) me->OnRewardedCompleted();
      });
}

void RewardedButtonAdoptHeir::OnClick() {
  if (!eng::DeviceServices::HasCurrent()) return;
  // The publisher decides: without an advertisement to show nothing follows.
  waiting_ = true;
  eng::DeviceServices::Current().Sdks().Publisher().ShowRewardedVideo(kPlacement);
}

void RewardedButtonAdoptHeir::OnRewardedCompleted() {
  if (!waiting_) return;
  waiting_ = false;
  if (AdoptHeirManager* adopt = AdoptHeirManager::RegisteredInstance()) adopt->OnRewardClaimed();
}
