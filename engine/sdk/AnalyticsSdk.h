#pragma once
// The second analytics SDK: initialisation flag, remote configuration texts,
// custom events with a parameter text, progression, ad revenue and purchases.
#include <string>

namespace eng {

enum class ProgressionStatus { Started = 0, Completed = 1, Failed = 2 };
enum class AdEventType { Reward, Interstitial, Banner };
const char* AdEventTypeName(AdEventType type);

class AnalyticsSdk {
 public:
  virtual ~AnalyticsSdk() = default;
  virtual void Initialize() = 0;
  // True once the initialisation has finished (on the frame loop after Initialize).
  virtual bool IsInitialized() const = 0;
  virtual std::string GetRemoteConfigValue(const std::string& key, const std::string& defaultValue) const = 0;
  virtual void CustomEvent(const std::string& eventName, const std::string& paramText) = 0;
  virtual void ProgressionEvent(ProgressionStatus status, const std::string& environment,
                                const std::string& stage) = 0;
  virtual void TrackAdEvent(AdEventType type, const std::string& adNetwork, const std::string& placement,
                            const std::string& location, double revenue) = 0;
  virtual void TrackGooglePlayPurchase(const std::string& storeName, const std::string& currency,
                                       const std::string& amount, const std::string& productId,
                                       const std::string& category, const std::string& receipt,
                                       const std::string& signature) = 0;
  virtual void TrackIosPurchase(const std::string& storeName, const std::string& currency,
                                const std::string& amount, const std::string& productId,
                                const std::string& category, const std::string& receipt) = 0;
};

}  // namespace eng
