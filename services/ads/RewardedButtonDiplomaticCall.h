#pragma once
// The button of a rewarded diplomatic option: a tap checks that the option
// may still be used (its cooldowns, the relation and the money) before the
// advertisement starts; a completed view applies the option.
#include "engine/core/Ref.h"
#include "map/diplomacy/DiplomacyOptionHandler.h"
#include "services/ads/RewardedVideoButton.h"

class RewardedButtonDiplomaticCall : public RewardedVideoButton {
 public:
  static constexpr const char* kPlacement = "DiplomaticCall";

  eng::Ref<DiplomacyOptionHandler> option;

 protected:
  const char* Placement() const override { return kPlacement; }
  bool CanStartView() override;
  void OnRewardedCompleted() override;
};
