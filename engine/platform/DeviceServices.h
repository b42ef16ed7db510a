#pragma once
// The device around the game: screen, input, keyboard, audio and haptics
// recorders, SDKs, web client, application and system facts, quality levels
// and the interface event system. One per engine; the facades (Screen, Input,
// Application, ...) reach the current one. Built with an engine, it plugs
// itself into the frame loop: input at step 6, SDK and web answers at step 10.
#include <memory>

#include "engine/audio/AudioLog.h"
#include "engine/audio/Haptics.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/platform/Application.h"
#include "engine/platform/FrameStamp.h"
#include "engine/platform/LocalWebClient.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/sdk/Sdks.h"

namespace eng {

class Engine;
class EventSystem;

struct DeviceConfig {
  int screenWidth = 1080;
  int screenHeight = 1920;
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string systemLanguage = "English";
};

class DeviceServices {
 public:
  // With an engine: stamps come from its clock and the frame-loop systems are
  // registered; without one (unit tests of a recorder) stamps are zero.
  explicit DeviceServices(Engine* engine = nullptr, DeviceConfig config = {});
  ~DeviceServices();
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  // The current device; throws std::logic_error when none exists.
  static DeviceServices& Current();
  static bool HasCurrent();

  FrameStamp Stamp() const;
  ScreenState& Screen() { return screen_; }
  InputFeed& Feed() { return feed_; }
  InputState& InputStateNow() { return input_; }
  OnScreenKeyboard& Keyboard() { return keyboard_; }
  AudioLog& Audio() { return audio_; }
  eng::Haptics& Haptics() { return haptics_; }
  eng::Sdks& Sdks() { return sdks_; }
  LocalWebClient& Web() { return web_; }
  ApplicationState& App() { return app_; }
  SystemInfoState& System() { return system_; }
  QualitySettings& Quality() { return quality_; }
  EventSystem& Events() { return *events_; }

  // Step 6: the fed events become this frame's input and the event system
  // dispatches them. Called by the frame loop (or by a test without an engine).
  void InputStep();
  // Step 10: SDK callbacks, web answers and other timed device work that is due.
  void DeviceStep();

 private:
  Engine* engine_;
  FrameStampSource clock_;
  ScreenState screen_;
  InputFeed feed_;
  InputState input_;
  OnScreenKeyboard keyboard_;
  AudioLog audio_;
  eng::Haptics haptics_;
  eng::Sdks sdks_;
  LocalWebClient web_;
  ApplicationState app_;
  SystemInfoState system_;
  QualitySettings quality_;
  std::unique_ptr<EventSystem> events_;
  DeviceServices* previous_ = nullptr;
  int inputSystem_ = -1;
  int deviceSystem_ = -1;
};

}  // namespace eng
