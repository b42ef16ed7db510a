#pragma once
// The rewarded hire button of a mover layer: a watched advertisement hires
// one more mover of the layer the panel shows without paying, and counts one
// claim of its placement in the save ("<placement>_CapCount"). Once the
// claims reach the cap (one by default, so once per save) the button is no
// longer offered: it hides itself, also whenever it is shown again.
#include <string>

#include "engine/core/Ref.h"
#include "services/ads/RewardedVideoButton.h"
#include "village/upgrades/BaseUpgradeButton.h"

class RewardedButtonHireCart : public RewardedVideoButton {
 public:
  eng::Ref<BaseUpgradeButton> _upgradeWorker;
  int _capLimit = 1;
  std::string placement = "HireCart";

  void OnEnable() override;

  bool IsCapped() const;
  // Hides the button's object when capped.
  void DisableCapped();
  int GetCapData() const;
  // One more claim.
  void SetCapData();
  std::string CapKey() const { return placement + "_CapCount"; }

 protected:
  const char* Placement() const override { return placement.c_str(); }
  void OnRewardedCompleted() override;
};
