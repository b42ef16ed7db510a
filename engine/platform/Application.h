#pragma once
// The application as the game sees it: platform, editor flag, version,
// device language, frame rate, opening URLs, pause and quit. ApplicationState
// is the engine-owned instance; Application is the facade game code calls.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/History.h"
#include "engine/platform/DeviceConfig.h"

namespace eng {

class ApplicationState {
 public:
  RuntimePlatform platform = RuntimePlatform::Android;
  bool isEditor = false;
  std::string version = "1.0.0";
  std::string productName = "Kingdom";
  std::string systemLanguage = "English";
  int targetFrameRate = -1;

  // Every URL or mail link opened, in order; the app also prints them.
  const History<std::string>& OpenedUrls() const { return openedUrls_; }
  void OpenUrl(const std::string& url);
  void SetUrlObserver(std::function<void(const std::string&)> observer) {
    urlObserver_ = std::move(observer);
  }

  bool IsPaused() const { return paused_; }
  // Changes the pause state and, on a change, tells the pause handler (the
  // engine calls every active component's pause hook).
  void SetPaused(bool paused);
  bool IsQuitRequested() const { return quitRequested_; }
  void Quit();

  void SetPauseHandler(std::function<void(bool)> handler) { pauseHandler_ = std::move(handler); }
  void SetQuitHandler(std::function<void()> handler) { quitHandler_ = std::move(handler); }

 private:
  History<std::string> openedUrls_;
  std::function<void(const std::string&)> urlObserver_;
  std::function<void(bool)> pauseHandler_;
  std::function<void()> quitHandler_;
  bool paused_ = false;
  bool quitRequested_ = false;
};

class Application {
 public:
  static RuntimePlatform Platform();
  static bool IsEditor();
  static std::string Version();
  static std::string ProductName();
  static std::string SystemLanguage();
  static int TargetFrameRate();
  static void SetTargetFrameRate(int fps);
  static void OpenUrl(const std::string& url);
  static bool IsPaused();
  static void SetPaused(bool paused);
  static void Quit();
};

}  // namespace eng
