/*
 * Records social SDK calls and keeps the switch values; only initialization is answered through
 * the dispatcher.
 */
#include "engine/sdk/local/LocalSocialSdk.h"

namespace eng {

LocalSocialSdk::LocalSocialSdk(SdkDispatcher& dispatcher, FrameStampSource clock)
    : dispatcher_(dispatcher), log_(std::move(clock)) {}

void LocalSocialSdk::Init(std::function<void()> onInitComplete,
                          std::function<void(bool shown)> onVisibility) {
  log_.Record("Init");
  // Stored at once, so it is in place before completion is reported; another Init replaces it.
  onVisibility_ = std::move(onVisibility);
  dispatcher_.Post([this, done = std::move(onInitComplete)] {
    // Set before the callback, so completion code that checks IsInitialized can proceed.
    initialized_ = true;
    if (done) done();
  });
}

void LocalSocialSdk::ActivateApp() {
  log_.Record("ActivateApp");
}

void LocalSocialSdk::SetAdvertiserTrackingEnabled(bool enabled) {
  log_.Record("SetAdvertiserTrackingEnabled", {enabled ? "true" : "false"});
  advertiserTracking_ = enabled;
}

void LocalSocialSdk::SetAutoLogAppEventsEnabled(bool enabled) {
  log_.Record("SetAutoLogAppEventsEnabled", {enabled ? "true" : "false"});
  autoLog_ = enabled;
}

}  // namespace eng
