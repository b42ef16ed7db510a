/*
 * Plays the publisher's SDK from a script: calls are logged, state flags decide what may happen,
 * and results reach listeners through the dispatcher. Start comes first, since advertisements need
 * ready_ and purchases need the store that the ready callback opens. Rewarded videos and
 * interstitials share adShowing_, so one blocks the other until it closes. The outcome of a video
 * or purchase is fixed when it is requested, so the script can be changed for the next one
 * meanwhile.
 */
#include "engine/sdk/local/LocalPublisherSdk.h"

#include <fmt/format.h>

namespace eng {

namespace {
constexpr const char* kRewardedUnit = "Rewarded";
constexpr const char* kInterstitialUnit = "Interstitial";

template <class L, class... A>
void RaiseAll(const std::vector<L>& listeners, const A&... args) {
  // Iterates over a copy because a listener may register another one, which could reallocate the
  // original vector. The newcomer is first called on the next raise.
  auto copy = listeners;
  for (auto& l : copy)
    if (l) l(args...);
}
}  // namespace

LocalPublisherSdk::LocalPublisherSdk(SdkDispatcher& dispatcher, FrameStampSource clock)
    : dispatcher_(dispatcher), log_(std::move(clock)) {}

void LocalPublisherSdk::AddOnReadyListener(ReadyCallback callback) {
  log_.Record("AddOnReadyListener");
  readyListeners_.push_back(std::move(callback));
}

void LocalPublisherSdk::Start() {
  log_.Record("Start");
  // Later calls are logged but ignored, so the ready listeners are raised once; one added after
  // that is not called.
  if (started_) return;
  started_ = true;
  dispatcher_.PostAfter(config_.readyAfter, [this] {
    ready_ = true;
    RaiseAll(readyListeners_);
    // Follows the ready listeners, so a store listener they register is still notified.
    // Availability is read here, not when Start was called.
    if (config_.storeAvailable) StartStore();
  });
}

void LocalPublisherSdk::StartStore() {
  std::vector<StoreProduct> list;
  for (const auto& p : config_.products) {
    StoreProduct sp;
    sp.id = p.id;
    sp.isoCurrencyCode = p.currency;
    sp.localizedPrice = p.price;
    // A product without its own text gets one from price and currency: 0.99 and "USD" give "0.99
    // USD".
    sp.localizedPriceString =
        p.priceText.empty() ? fmt::format("{:.2f} {}", p.price, p.currency) : p.priceText;
    list.push_back(std::move(sp));
  }
  products_ = ProductCollection(std::move(list));
  // Set before the listeners run, so they can already fetch the product collection.
  storeStarted_ = true;
  RaiseAll(storeListeners_);
}

int LocalPublisherSdk::GetRemoteInt(const std::string& key, int defaultValue) const {
  auto it = config_.remoteInts.find(key);
  return it == config_.remoteInts.end() ? defaultValue : it->second;
}

void LocalPublisherSdk::NotifyTimeBasedGameStarted(std::function<void()> onComplete) {
  log_.Record("NotifyTimeBasedGameStarted");
  if (onComplete) dispatcher_.Post(std::move(onComplete));
}

void LocalPublisherSdk::AddOnRewardedVideoAdRewardedListener(RewardedCallback callback) {
  log_.Record("AddOnRewardedVideoAdRewardedListener");
  rewardedListeners_.push_back(std::move(callback));
}

void LocalPublisherSdk::AddOnAdOpenedListener(AdCallback callback) {
  log_.Record("AddOnAdOpenedListener");
  openedListeners_.push_back(std::move(callback));
}

void LocalPublisherSdk::AddOnAdClosedListener(AdCallback callback) {
  log_.Record("AddOnAdClosedListener");
  closedListeners_.push_back(std::move(callback));
}

bool LocalPublisherSdk::IsRewardedVideoAvailable() const {
  return ready_ && config_.rewardedAvailable && !adShowing_;
}

void LocalPublisherSdk::RaiseOpened(const std::string& unit) {
  RaiseAll(openedListeners_, unit, Info());
}

void LocalPublisherSdk::RaiseClosed(const std::string& unit) {
  // Cleared before the listeners run, so a closed listener can request the next advertisement
  // straight away.
  adShowing_ = false;
  RaiseAll(closedListeners_, unit, Info());
}

void LocalPublisherSdk::ShowRewardedVideo(const std::string& placement) {
  log_.Record("ShowRewardedVideo", {placement});
  // Nothing is shown when no advertisement is available; no callback follows.
  if (!IsRewardedVideoAvailable()) return;
  // Set at the request rather than on opening, so a second request made before the callbacks
  // arrive is refused.
  adShowing_ = true;
  // Copied into the callback below, so changing nextRewarded while the video runs affects only
  // later videos.
  const RewardedOutcome outcome = config_.nextRewarded;
  dispatcher_.Post([this] { RaiseOpened(kRewardedUnit); });
  dispatcher_.PostAfter(config_.rewardedDuration, [this, placement, outcome] {
    switch (outcome) {
      case RewardedOutcome::RewardThenClose:
        // The advertisement still counts as showing here, so a reward listener sees no video
        // available. In the CloseThenReward order it may already see one.
        RaiseAll(rewardedListeners_, placement, Info());
        RaiseClosed(kRewardedUnit);
        break;
      case RewardedOutcome::CloseThenReward:
        RaiseClosed(kRewardedUnit);
        RaiseAll(rewardedListeners_, placement, Info());
        break;
      case RewardedOutcome::CloseWithoutReward:
        RaiseClosed(kRewardedUnit);
        break;
    }
  });
}

void LocalPublisherSdk::ShowInterstitialNow(const std::string& placement, SdkOperation done) {
  (void)placement;
  adShowing_ = true;
  // Opening, closing and completion happen in one callback, so the operation is marked done after
  // both sets of listeners have run.
  dispatcher_.Post([this, done]() mutable {
    RaiseOpened(kInterstitialUnit);
    RaiseClosed(kInterstitialUnit);
    done.MarkDone();
  });
}

SdkOperation LocalPublisherSdk::NotifyUiTriggerPoint(const std::string& triggerName) {
  log_.Record("NotifyUiTriggerPoint", {triggerName});
  SdkOperation op;
  if (ready_ && config_.interstitialShows && !adShowing_) {
    ShowInterstitialNow(triggerName, op);
  } else {
    // With nothing to show, the operation is still completed through the dispatcher, so a caller
    // waiting on it is not left hanging.
    dispatcher_.Post([op]() mutable { op.MarkDone(); });
  }
  return op;
}

void LocalPublisherSdk::LoadInterstitial() {
  log_.Record("LoadInterstitial");
}

void LocalPublisherSdk::ShowInterstitial(const std::string& placement) {
  log_.Record("ShowInterstitial", {placement});
  // Unlike a UI trigger point, a direct request does not consult interstitialShows.
  if (ready_ && !adShowing_) ShowInterstitialNow(placement, SdkOperation{});
}

void LocalPublisherSdk::HideBanner(bool destroy) {
  log_.Record("HideBanner", {destroy ? "true" : "false"});
  bannerVisible_ = false;
}

void LocalPublisherSdk::DestroyBanner() {
  log_.Record("DestroyBanner");
  bannerVisible_ = false;
}

bool LocalPublisherSdk::IsStoreAvailable() const {
  // The script can switch the store off after it has started; purchases then fail, but the product
  // collection stays readable.
  return storeStarted_ && config_.storeAvailable;
}

void LocalPublisherSdk::AddOnIapInitializationSuccessListener(std::function<void()> callback) {
  log_.Record("AddOnIapInitializationSuccessListener");
  storeListeners_.push_back(std::move(callback));
}

const ProductCollection* LocalPublisherSdk::GetProductCollection() const {
  // Null until the store has started; afterwards it points to the member that purchases update
  // with receipts.
  return storeStarted_ ? &products_ : nullptr;
}

void LocalPublisherSdk::Purchase(const std::string& productId, PurchaseCallback onDone) {
  // The outcome is taken at the request, while the store and product checks run on delivery.
  const PurchaseOutcome outcome = config_.purchase;
  dispatcher_.Post([this, productId, outcome, onDone = std::move(onDone)] {
    auto finish = [&](bool ok, const std::string& reason) {
      if (onDone) onDone(productId, ok, reason);
    };
    if (!IsStoreAvailable()) return finish(false, "PurchasingUnavailable");
    StoreProduct* product = products_.WithId(productId);
    // The no-ads product may be bought without being in the catalogue; it then becomes owned but
    // has no product entry to hold a receipt.
    if (!product && productId != config_.noAdsProductId) return finish(false, "ProductUnavailable");
    if (outcome == PurchaseOutcome::Failed) return finish(false, "PurchaseFailed");
    if (outcome == PurchaseOutcome::Canceled) return finish(false, "UserCancelled");
    config_.owned.insert(productId);
    // The counter rises before use and only for catalogue products, so a first purchase of "coins"
    // gives "local-receipt-1-coins". Buying again replaces the receipt.
    if (product) product->receipt = fmt::format("local-receipt-{}-{}", ++receiptCount_, productId);
    finish(true, "");
  });
}

void LocalPublisherSdk::BuyProduct(const std::string& productId, PurchaseCallback onDone) {
  log_.Record("BuyProduct", {productId});
  Purchase(productId, std::move(onDone));
}

void LocalPublisherSdk::BuyNoAds(PurchaseCallback onDone) {
  log_.Record("BuyNoAds");
  // The id comes from the script at the time of the call, and IsNoAds looks up the same field.
  Purchase(config_.noAdsProductId, std::move(onDone));
}

bool LocalPublisherSdk::IsNoAds() const {
  return config_.owned.contains(config_.noAdsProductId);
}

bool LocalPublisherSdk::IsProductOwned(const std::string& productId) const {
  return config_.owned.contains(productId);
}

void LocalPublisherSdk::RestorePurchases() {
  log_.Record("RestorePurchases");
}

void LocalPublisherSdk::CustomEvent(const std::string& eventName, const SdkParams& params) {
  log_.Record("CustomEvent", {eventName});
  // The typed parameters are kept only in the event; the call entry above holds just the name.
  log_.RecordEvent(eventName, params);
}

void LocalPublisherSdk::SetPredefinedParam(const std::string& paramId, const SdkValue& value) {
  log_.Record("SetPredefinedParam", {paramId, SdkValueText(value)});
  // Setting the same id again replaces the value, even with another type, while the log keeps both
  // calls. These values are not merged into custom events.
  predefined_[paramId] = value;
}

void LocalPublisherSdk::SetResourceData(SdkResourceType type, int value) {
  log_.Record("SetResourceData", {SdkResourceTypeName(type), fmt::format("{}", value)});
}

void LocalPublisherSdk::OpenPrivacy() {
  log_.Record("OpenPrivacy");
}

void LocalPublisherSdk::RequestUsersRateUsPrompt() {
  log_.Record("RequestUsersRateUsPrompt");
}

}  // namespace eng
