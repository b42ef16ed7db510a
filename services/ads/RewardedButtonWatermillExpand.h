#pragma once
// The watermill panel's watch button beside its expansion upgrade: a watched
// advertisement gives the mill one expansion level without money.
#include "engine/core/Ref.h"
#include "services/ads/RewardedVideoButton.h"
#include "village/upgrades/UpgradeExpand.h"

class RewardedButtonWatermillExpand : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "WatermillExpand";

  eng::Ref<UpgradeExpand> _upgradeExpand;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
