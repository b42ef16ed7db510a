/*
 * Holds the behaviour of the application state and the static facades over it. Application's
 * methods keep nothing themselves: each looks up the installed ApplicationState through Service
 * and reads it or forwards to it, and SystemInfo does the same with SystemInfoState.
 * DeviceServices installs both, so the facades depend on a live device.
 */
#include "engine/platform/Application.h"

#include "engine/core/Service.h"
#include "engine/platform/SystemInfo.h"

namespace eng {

const char* RuntimePlatformName(RuntimePlatform platform) {
  switch (platform) {
    case RuntimePlatform::Android:
      return "Android";
    case RuntimePlatform::Ios:
      return "IPhonePlayer";
    case RuntimePlatform::Desktop:
      return "Desktop";
  }
  // Reached only by a value outside the enum, such as one cast from an integer.
  return "Unknown";
}

void ApplicationState::OpenUrl(const std::string& url) {
  openedUrls_.push_back(url);
  if (urlObserver_) urlObserver_(url);
}

void ApplicationState::SetPaused(bool paused) {
  if (paused == paused_) return;
  // Stored before the handler runs, so a handler that asks IsPaused sees the new state and one
  // that sets the same value again returns at once.
  paused_ = paused;
  if (pauseHandler_) pauseHandler_(paused);
}

void ApplicationState::Quit() {
  // Repeated calls are not filtered as in SetPaused: the handler runs each time.
  quitRequested_ = true;
  if (quitHandler_) quitHandler_();
}

namespace {
ApplicationState& App() {
  return Service<ApplicationState>::Get();
}
}  // namespace

RuntimePlatform Application::Platform() {
  return App().platform;
}
bool Application::IsEditor() {
  return App().isEditor;
}
std::string Application::Version() {
  return App().version;
}
std::string Application::ProductName() {
  return App().productName;
}
std::string Application::SystemLanguage() {
  return App().systemLanguage;
}
int Application::TargetFrameRate() {
  return App().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  App().targetFrameRate = fps;
}
void Application::OpenUrl(const std::string& url) {
  App().OpenUrl(url);
}
bool Application::IsPaused() {
  return App().IsPaused();
}
void Application::SetPaused(bool paused) {
  App().SetPaused(paused);
}
void Application::Quit() {
  App().Quit();
}

int SystemInfo::MemoryMb() {
  return Service<SystemInfoState>::Get().memoryMb;
}
std::string SystemInfo::DeviceModel() {
  return Service<SystemInfoState>::Get().deviceModel;
}
std::string SystemInfo::OperatingSystem() {
  return Service<SystemInfoState>::Get().operatingSystem;
}

}  // namespace eng
