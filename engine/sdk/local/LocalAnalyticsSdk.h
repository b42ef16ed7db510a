/*
 * Declares an analytics SDK whose state is a script, a log and two initialization flags. A test
 * sets the script, makes calls through the interface and then reads the log. Dispatcher callbacks
 * capture this object, so it must still exist when they run.
 */
#pragma once
// Local stand-in of the second analytics SDK: keeps every event's parameter text.
#include <map>
#include <string>
#include <vector>

#include "engine/sdk/AnalyticsSdk.h"
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/local/SdkDispatcher.h"

namespace eng {

struct LocalAnalyticsConfig {
  double initializeAfter = 0;  // unscaled seconds; the flag is set on the frame loop
  // Looked up on every request, so a change takes effect at once, before or after initialization.
  std::map<std::string, std::string> remoteConfig;
};

class LocalAnalyticsSdk : public AnalyticsSdk {
 public:
  LocalAnalyticsSdk(SdkDispatcher& dispatcher, FrameStampSource clock);
  // Returned by reference for editing in place; initializeAfter must be set before the first
  // Initialize to count.
  LocalAnalyticsConfig& Script() { return config_; }
  const SdkCallLog& Log() const { return log_; }
  SdkCallLog& Log() { return log_; }
  std::vector<SdkEvent> Events(const std::string& name) const { return log_.Events(name); }
  int Count(const std::string& call) const { return log_.Count(call); }

  void Initialize() override;
  bool IsInitialized() const override { return initialized_; }
  std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) const override;
  void CustomEvent(const std::string& eventName, const std::string& paramText) override;
  void ProgressionEvent(ProgressionStatus status, const std::string& environment,
                        const std::string& stage) override;
  void TrackAdEvent(AdEventType type, const std::string& adNetwork, const std::string& placement,
                    const std::string& location, double revenue) override;
  void TrackGooglePlayPurchase(const std::string& storeName, const std::string& currency,
                               const std::string& amount, const std::string& productId,
                               const std::string& category, const std::string& receipt,
                               const std::string& signature) override;
  void TrackIosPurchase(const std::string& storeName, const std::string& currency, const std::string& amount,
                        const std::string& productId, const std::string& category,
                        const std::string& receipt) override;

 private:
  // Held by reference, not owned.
  SdkDispatcher& dispatcher_;
  SdkCallLog log_;
  LocalAnalyticsConfig config_;
  // Set by the first Initialize and guards against scheduling twice.
  bool initializing_ = false;
  // Set later by the dispatched callback, so IsInitialized stays false between the request and its
  // delivery.
  bool initialized_ = false;
};

}  // namespace eng
