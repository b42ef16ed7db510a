/*
 * Declares a SocialSdk implementation that keeps a call log and two flags, all readable through
 * plain getters, so a caller can check what was requested.
 */
#pragma once
// Local stand-in of the social SDK: initialises on the next frame.
#include "engine/sdk/SdkCallLog.h"
#include "engine/sdk/SocialSdk.h"
#include "engine/sdk/local/SdkDispatcher.h"

namespace eng {

class LocalSocialSdk : public SocialSdk {
 public:
  LocalSocialSdk(SdkDispatcher& dispatcher, FrameStampSource clock);
  const SdkCallLog& Log() const { return log_; }
  int Count(const std::string& call) const { return log_.Count(call); }
  bool AdvertiserTracking() const { return advertiserTracking_; }
  bool AutoLogAppEvents() const { return autoLog_; }

  bool IsInitialized() const override { return initialized_; }
  void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) override;
  void ActivateApp() override;
  void SetAdvertiserTrackingEnabled(bool enabled) override;
  void SetAutoLogAppEventsEnabled(bool enabled) override;

 private:
  // Held by reference and not owned, so the dispatcher must outlive this object.
  SdkDispatcher& dispatcher_;
  SdkCallLog log_;
  bool initialized_ = false;
  bool advertiserTracking_ = false;
  bool autoLog_ = false;
  // Empty until assigned; calling an empty std::function throws std::bad_function_call, so test it
  // first.
  std::function<void(bool)> onVisibility_;
};

}  // namespace eng
