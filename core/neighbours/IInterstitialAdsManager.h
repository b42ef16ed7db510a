#pragma once
// The interstitial trigger points of the advertising services.
#include <string>

#include "core/neighbours/RegisteredNeighbour.h"

class IInterstitialAdsManager : public RegisteredNeighbour<IInterstitialAdsManager> {
 public:
  virtual ~IInterstitialAdsManager() = default;
  // Unless advertisements are removed, tells the publisher's SDK that the
  // trigger point was reached (the SDK decides whether one shows).
  virtual void TryWatchInterstitialAd(const std::string& placement) = 0;
};
