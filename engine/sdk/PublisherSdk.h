#pragma once
// The publisher's SDK as the game calls it: start and ready callback, remote
// values, advertising with listener callbacks, the store, analytics, privacy
// and rating. Results arrive only through callbacks on the frame loop.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/sdk/SdkValue.h"

namespace eng {

struct AdInfo {
  std::optional<double> Revenue;
  std::string AdNetwork;
};

struct StoreProduct {
  std::string id;
  std::string localizedPriceString;  // "0.99 USD"
  std::string isoCurrencyCode;       // "USD"
  double localizedPrice = 0;
  std::string receipt;  // empty until bought
};

class ProductCollection {
 public:
  explicit ProductCollection(std::vector<StoreProduct> products = {}) : products_(std::move(products)) {}
  // Null when no product has that identifier.
  const StoreProduct* WithId(const std::string& id) const;
  StoreProduct* WithId(const std::string& id);
  const std::vector<StoreProduct>& All() const { return products_; }

 private:
  std::vector<StoreProduct> products_;
};

enum class SdkResourceType { Gems, Coins, Population, Happiness };
const char* SdkResourceTypeName(SdkResourceType type);

// Finished state of an operation the caller may wait on (the UI trigger point).
class SdkOperation {
 public:
  SdkOperation() : done_(std::make_shared<bool>(false)) {}
  bool IsDone() const { return *done_; }
  void MarkDone() { *done_ = true; }

 private:
  std::shared_ptr<bool> done_;
};

class PublisherSdk {
 public:
  using ReadyCallback = std::function<void()>;
  using RewardedCallback = std::function<void(const std::string& placement, const AdInfo& info)>;
  using AdCallback = std::function<void(const std::string& adUnit, const AdInfo& info)>;
  // (product identifier, purchased, failure reason)
  using PurchaseCallback =
      std::function<void(const std::string& productId, bool purchased, const std::string& failureReason)>;

  virtual ~PublisherSdk() = default;

  // Start-up.
  virtual void AddOnReadyListener(ReadyCallback callback) = 0;
  virtual void Start() = 0;
  virtual bool IsReady() const = 0;
  virtual int GetRemoteInt(const std::string& key, int defaultValue) const = 0;
  virtual void NotifyTimeBasedGameStarted(std::function<void()> onComplete) = 0;

  // Advertising.
  virtual void AddOnRewardedVideoAdRewardedListener(RewardedCallback callback) = 0;
  virtual void AddOnAdOpenedListener(AdCallback callback) = 0;
  virtual void AddOnAdClosedListener(AdCallback callback) = 0;
  virtual bool IsRewardedVideoAvailable() const = 0;
  virtual void ShowRewardedVideo(const std::string& placement) = 0;
  // The caller waits until the returned operation is done; the SDK decides
  // whether an interstitial is shown in between.
  virtual SdkOperation NotifyUiTriggerPoint(const std::string& triggerName) = 0;
  virtual void LoadInterstitial() = 0;
  virtual void ShowInterstitial(const std::string& placement) = 0;
  virtual void HideBanner(bool destroy) = 0;
  virtual void DestroyBanner() = 0;

  // Store.
  virtual bool IsStoreAvailable() const = 0;
  virtual void AddOnIapInitializationSuccessListener(std::function<void()> callback) = 0;
  // Null before the store has started.
  virtual const ProductCollection* GetProductCollection() const = 0;
  virtual void BuyProduct(const std::string& productId, PurchaseCallback onDone) = 0;
  virtual void BuyNoAds(PurchaseCallback onDone) = 0;
  virtual bool IsNoAds() const = 0;
  virtual bool IsProductOwned(const std::string& productId) const = 0;
  virtual void RestorePurchases() = 0;

  // Analytics.
  virtual void CustomEvent(const std::string& eventName, const SdkParams& params) = 0;
  virtual void SetPredefinedParam(const std::string& paramId, const SdkValue& value) = 0;
  virtual void SetResourceData(SdkResourceType type, int value) = 0;

  // Other.
  virtual void OpenPrivacy() = 0;
  virtual void RequestUsersRateUsPrompt() = 0;
};

}  // namespace eng
