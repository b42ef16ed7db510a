#pragma once
// The social SDK: start with a completion and a visibility callback, the
// app-activation notice and two tracking switches.
#include <functional>

namespace eng {

class SocialSdk {
 public:
  virtual ~SocialSdk() = default;
  virtual bool IsInitialized() const = 0;
  virtual void Init(std::function<void()> onInitComplete, std::function<void(bool shown)> onVisibility) = 0;
  virtual void ActivateApp() = 0;
  virtual void SetAdvertiserTrackingEnabled(bool enabled) = 0;
  virtual void SetAutoLogAppEventsEnabled(bool enabled) = 0;
};

}  // namespace eng
