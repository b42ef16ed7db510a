/*
 * Registers itself for lookup while it exists and forwards each placement to the publisher's SDK.
 */
#include "services/ads/InterstitialAdsManager.h"

#include "engine/log/Log.h"
#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"

void InterstitialAdsManager::OnCreate() {
  IInterstitialAdsManager::Register(*this, *this);
}

void InterstitialAdsManager::OnDestroy() {
  IInterstitialAdsManager::Unregister(this);
}

void InterstitialAdsManager::TryWatchInterstitialAd(const std::string& placement) {
  // Without device services the call ends silently; with advertisements removed it also ends
  // before both the notice and the log.
  if (!eng::DeviceServices::HasCurrent()) return;
  eng::PublisherSdk& publisher = eng::DeviceServices::Current().Sdks().Publisher();
  if (publisher.IsNoAds()) return;
  publisher.NotifyUiTriggerPoint(placement);
  eng::Log::Info("Interstitial trigger point: " + placement, this);
}
