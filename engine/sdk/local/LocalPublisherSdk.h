/*
 * Declares the scripted publisher SDK. The script supplies answers and outcomes, the flags track
 * how far startup and the current advertisement have come, and the log shows what was asked.
 * Methods that only query state are not logged, so polling them does not fill the history. Pending
 * dispatcher callbacks use this object, which must outlive their delivery.
 */
#pragma once
// Local stand-in of the publisher's SDK: records every call and answers as the
// script says, always on the frame loop through the dispatcher.
#include <string>
#include <vector>

#include "engine/sdk/PublisherSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/local/LocalPublisherConfig.h"
#include "engine/sdk/local/SdkDispatcher.h"

namespace eng {

class LocalPublisherSdk : public PublisherSdk {
 public:
  LocalPublisherSdk(SdkDispatcher& dispatcher, FrameStampSource clock);

  // Edits apply to the live configuration. Most fields are read when used, but readyAfter is read
  // by the first Start.
  LocalPublisherConfig& Script() { return config_; }
  const SdkCallLog& Log() const { return log_; }
  SdkCallLog& Log() { return log_; }
  // Custom events of that name in the order sent.
  std::vector<SdkEvent> Events(const std::string& name) const { return log_.Events(name); }
  int Count(const std::string& call) const { return log_.Count(call); }
  // Holds the latest value for each id; earlier ones remain only as text in the call log.
  const SdkParams& PredefinedParams() const { return predefined_; }
  bool BannerVisible() const { return bannerVisible_; }

  void AddOnReadyListener(ReadyCallback callback) override;
  void Start() override;
  bool IsReady() const override { return ready_; }
  int GetRemoteInt(const std::string& key, int defaultValue) const override;
  void NotifyTimeBasedGameStarted(std::function<void()> onComplete) override;

  void AddOnRewardedVideoAdRewardedListener(RewardedCallback callback) override;
  void AddOnAdOpenedListener(AdCallback callback) override;
  void AddOnAdClosedListener(AdCallback callback) override;
  bool IsRewardedVideoAvailable() const override;
  void ShowRewardedVideo(const std::string& placement) override;
  SdkOperation NotifyUiTriggerPoint(const std::string& triggerName) override;
  void LoadInterstitial() override;
  void ShowInterstitial(const std::string& placement) override;
  void HideBanner(bool destroy) override;
  void DestroyBanner() override;

  bool IsStoreAvailable() const override;
  void AddOnIapInitializationSuccessListener(std::function<void()> callback) override;
  const ProductCollection* GetProductCollection() const override;
  void BuyProduct(const std::string& productId, PurchaseCallback onDone) override;
  void BuyNoAds(PurchaseCallback onDone) override;
  bool IsNoAds() const override;
  bool IsProductOwned(const std::string& productId) const override;
  void RestorePurchases() override;

  void CustomEvent(const std::string& eventName, const SdkParams& params) override;
  void SetPredefinedParam(const std::string& paramId, const SdkValue& value) override;
  void SetResourceData(SdkResourceType type, int value) override;

  void OpenPrivacy() override;
  void RequestUsersRateUsPrompt() override;

 private:
  // Built afresh for each raise, so opened and closed listeners can see different revenue if the
  // script changes between them.
  AdInfo Info() const { return AdInfo{config_.adRevenue, config_.adNetwork}; }
  void StartStore();
  void Purchase(const std::string& productId, PurchaseCallback onDone);
  void ShowInterstitialNow(const std::string& placement, SdkOperation done);
  void RaiseOpened(const std::string& unit);
  void RaiseClosed(const std::string& unit);

  SdkDispatcher& dispatcher_;
  SdkCallLog log_;
  // Also holds mutable state: successful purchases add to its owned set, and a test can fill that
  // set beforehand to simulate earlier purchases.
  LocalPublisherConfig config_;
  // Separates a requested start from ready_, which turns true only after the scripted delay.
  bool started_ = false;
  bool ready_ = false;
  // True from an accepted request until just before the closed listeners run.
  bool adShowing_ = false;
  // Starts true; hiding and destroying the banner both clear it.
  bool bannerVisible_ = true;
  bool storeStarted_ = false;
  // Filled from the script once, when the store starts, so products scripted later do not appear.
  ProductCollection products_;
  SdkParams predefined_;
  // Shared by all products, which keeps receipts distinct.
  int receiptCount_ = 0;
  std::vector<ReadyCallback> readyListeners_;
  std::vector<RewardedCallback> rewardedListeners_;
  std::vector<AdCallback> openedListeners_;
  std::vector<AdCallback> closedListeners_;
  std::vector<std::function<void()>> storeListeners_;
};

}  // namespace eng
