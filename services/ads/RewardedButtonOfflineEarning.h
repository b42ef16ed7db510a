#pragma once
// The offline earnings pop-up's advertisement button: once the advertisement
// has been watched the offer is collected times its advertisement ratio, the
// money icons fly and the collection is reported under "hc".
#include "services/ads/RewardedVideoButton.h"

class RewardedButtonOfflineEarning : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "OfflineEarning";

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
