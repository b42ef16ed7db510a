#pragma once
// The map's money offer: seconds of the kingdom's income, paid into land 1.
#include "services/ads/RewardedButtonMapOffer.h"

class RewardedButtonMapMoney : public RewardedButtonMapOffer {
 public:
  static constexpr const char* kPlacement = "MapMoney";
  const char* Placement() const override { return kPlacement; }
  OfferType Kind() const override { return OfferType::Money; }
  void SetMoneyAmount(int amount) { SetAmount(amount); }
};
