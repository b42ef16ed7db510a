#pragma once
// The stone yard panel's watch button beside its expansion upgrade: a watched
// advertisement gives the yard one expansion level without money. Every
// opening of the panel counts one offer of the button.
#include "engine/core/Ref.h"
#include "services/ads/RewardedVideoButton.h"
#include "village/upgrades/UpgradeExpand.h"

class RewardedButtonStoneyardExpand : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "StoneyardExpand";

  eng::Ref<UpgradeExpand> _upgradeExpand;

  void OnEnable() override;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
