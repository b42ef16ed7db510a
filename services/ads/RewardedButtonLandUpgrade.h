#pragma once
// A castle widget's watch button: a watched advertisement upgrades the
// widget's building without money.
#include "engine/core/Ref.h"
#include "map/castle/BuildingBase.h"
#include "services/ads/RewardedVideoButton.h"

class RewardedButtonLandUpgrade : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "LandUpgrade";

  eng::Ref<MainCastle::BuildingBase> building;

 protected:
  const char* Placement() const override { return kPlacement; }
  void OnRewardedCompleted() override;
};
