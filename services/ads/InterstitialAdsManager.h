#pragma once
// The interstitial trigger points of the game: unless advertisements are
// removed, the publisher's SDK is told that a trigger point was reached (it
// decides whether an interstitial shows) and the placement is logged.
#include <string>

#include "core/neighbours/IInterstitialAdsManager.h"
#include "engine/scene/Component.h"

class InterstitialAdsManager : public eng::Component, public IInterstitialAdsManager {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  void TryWatchInterstitialAd(const std::string& placement) override;
};
