#pragma once
// The member list's rewarded landlord offer: when its advertisement has been
// watched it invokes onAddRewarded (the game scene leads it to the member
// list, which closes and starts the rewarded landlord).
#include "engine/core/SceneEvent.h"
#include "services/ads/RewardedVideoButton.h"

class RewardedHireLandLord : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "rvLandlord";

  eng::SceneEvent<> onAddRewarded;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
