/*
 * Records analytics calls as text and answers remote configuration from the script. Tracking calls
 * go to the call log; custom events also go to the event log, where they can be found by event
 * name. Initialization alone goes through the dispatcher, and no other method waits for it.
 */
#include "engine/sdk/local/LocalAnalyticsSdk.h"

#include <fmt/format.h>

namespace eng {

const char* AdEventTypeName(AdEventType type) {
  // A value that matches no case falls through to "unknown", so the log entry still gets a
  // readable type.
  switch (type) {
    case AdEventType::Reward:
      return "reward";
    case AdEventType::Interstitial:
      return "interstitial";
    case AdEventType::Banner:
      return "banner";
  }
  return "unknown";
}

LocalAnalyticsSdk::LocalAnalyticsSdk(SdkDispatcher& dispatcher, FrameStampSource clock)
    : dispatcher_(dispatcher), log_(std::move(clock)) {}

void LocalAnalyticsSdk::Initialize() {
  log_.Record("Initialize");
  // A repeated call is logged but schedules nothing, and initializing_ is not reset. The delay is
  // therefore the one scripted at the first call.
  if (initializing_) return;
  initializing_ = true;
  dispatcher_.PostAfter(config_.initializeAfter, [this] { initialized_ = true; });
}

std::string LocalAnalyticsSdk::GetRemoteConfigValue(const std::string& key,
                                                    const std::string& defaultValue) const {
  auto it = config_.remoteConfig.find(key);
  // A key that is present wins even if its text is empty; the default is for missing keys only.
  return it == config_.remoteConfig.end() ? defaultValue : it->second;
}

void LocalAnalyticsSdk::CustomEvent(const std::string& eventName, const std::string& paramText) {
  log_.Record("CustomEvent", {eventName, paramText});
  // The typed dictionary stays empty because this SDK sends text. Count("CustomEvent") counts
  // these calls, while Events looks up eventName.
  log_.RecordEvent(eventName, {}, paramText);
}

void LocalAnalyticsSdk::ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                         const std::string& stage) {
  // The status is logged as its enum number, so renumbering ProgressionStatus changes what a log
  // reader sees.
  log_.Record("ProgressionEvent", {fmt::format("{}", static_cast<int>(status)), environment, stage});
}

void LocalAnalyticsSdk::TrackAdEvent(AdEventType type, const std::string& adNetwork,
                                     const std::string& placement, const std::string& location,
                                     double revenue) {
  // Arguments keep the parameter order, with revenue last: 0.25 is logged as "0.25".
  log_.Record("TrackAdEvent",
              {AdEventTypeName(type), adNetwork, placement, location, fmt::format("{}", revenue)});
}

void LocalAnalyticsSdk::TrackGooglePlayPurchase(const std::string& storeName, const std::string& currency,
                                                const std::string& amount, const std::string& productId,
                                                const std::string& category, const std::string& receipt,
                                                const std::string& signature) {
  log_.Record("TrackGooglePlayPurchase",
              {storeName, currency, amount, productId, category, receipt, signature});
}

void LocalAnalyticsSdk::TrackIosPurchase(const std::string& storeName, const std::string& currency,
                                         const std::string& amount, const std::string& productId,
                                         const std::string& category, const std::string& receipt) {
  log_.Record("TrackIosPurchase", {storeName, currency, amount, productId, category, receipt});
}

}  // namespace eng
