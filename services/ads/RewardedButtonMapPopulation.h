#pragma once
// The map's population offer: seconds of the kingdom's growth, settled on land 1.
#include "services/ads/RewardedButtonMapOffer.h"

class RewardedButtonMapPopulation : public RewardedButtonMapOffer {
 public:
  static constexpr const char* kPlacement = "MapPopulation";
  const char* Placement() const override { return kPlacement; }
  OfferType Kind() const override { return OfferType::Population; }
  void SetPopulationAmount(int amount) { SetAmount(amount); }
};
