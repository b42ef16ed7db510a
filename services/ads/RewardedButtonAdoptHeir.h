#pragma once
// The adoption pop-up's claim button: a tap plays a rewarded advertisement,
// and when it has been watched the offered heir joins the family.
#include "services/ads/RewardedAdButton.h"

class RewardedButtonAdoptHeir : public RewardedAdButton {
 public:
  static constexpr const char* kPlacement = "AdoptHeir";

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnViewCompleted() override;
};
