#pragma once
// The device around the game: screen, input, keyboard, audio and haptics
// recorders, SDKs, web client, application and system facts, quality levels
// and the interface event system. One per engine; while it lives, the facades
// (Screen, Input, Application, ...) reach its parts. The engine that owns it
// runs its input step at frame step 6 and its device step at step 10.
#include <memory>

#include "engine/platform/DeviceConfig.h"
#include "engine/time/FrameStamp.h"

namespace eng {

class ApplicationState;
class AudioLog;
class EventSystem;
class Haptics;
class InputFeed;
class InputState;
class LocalWebClient;
class OnScreenKeyboard;
class QualitySettings;
class Sdks;
struct ScreenState;
struct SystemInfoState;

class DeviceServices {
 public:
  // `clock` stamps what the recorders write (the owning engine's frame clock);
  // without one (unit tests of a recorder) stamps are zero.
  explicit DeviceServices(DeviceConfig config = {}, FrameStampSource clock = {});
  ~DeviceServices();
  DeviceServices(const DeviceServices&) = delete;
  DeviceServices& operator=(const DeviceServices&) = delete;

  // The current device; throws std::logic_error when none exists.
  static DeviceServices& Current();
  static bool HasCurrent();

  // The parts, each declared in its own header: engine/render/Screen.h,
  // engine/input/InputFeed.h, engine/input/Input.h, engine/input/OnScreenKeyboard.h,
  // engine/audio/AudioLog.h, engine/audio/Haptics.h, engine/sdk/Sdks.h,
  // engine/platform/LocalWebClient.h, engine/platform/Application.h,
  // engine/platform/SystemInfo.h, engine/render/Quality.h and engine/ui/EventSystem.h.
  FrameStamp Stamp() const;
  ScreenState& Screen() { return *screen_; }
  InputFeed& Feed() { return *feed_; }
  InputState& InputStateNow() { return *input_; }
  OnScreenKeyboard& Keyboard() { return *keyboard_; }
  AudioLog& Audio() { return *audio_; }
  eng::Haptics& Haptics() { return *haptics_; }
  eng::Sdks& Sdks() { return *sdks_; }
  LocalWebClient& Web() { return *web_; }
  ApplicationState& App() { return *app_; }
  SystemInfoState& System() { return *system_; }
  QualitySettings& Quality() { return *quality_; }
  EventSystem& Events() { return *events_; }

  // Step 6: the fed events become this frame's input and the event system
  // dispatches them. Called by the frame loop (or by a test without an engine).
  void InputStep();
  // Step 10: SDK callbacks, web answers and other timed device work that is due.
  void DeviceStep();

  // Makes this device and its parts the ones the facades reach (done at
  // construction; an engine calls it again when an inner engine ends).
  void InstallServices();

 private:
  void UninstallServices();
  // Calls op with this device and each of its parts.
  template <class Op>
  void ForEachService(Op op);

  FrameStampSource clock_;
  std::unique_ptr<ScreenState> screen_;
  std::unique_ptr<InputFeed> feed_;
  std::unique_ptr<InputState> input_;
  std::unique_ptr<OnScreenKeyboard> keyboard_;
  std::unique_ptr<AudioLog> audio_;
  std::unique_ptr<eng::Haptics> haptics_;
  std::unique_ptr<eng::Sdks> sdks_;
  std::unique_ptr<LocalWebClient> web_;
  std::unique_ptr<ApplicationState> app_;
  std::unique_ptr<SystemInfoState> system_;
  std::unique_ptr<QualitySettings> quality_;
  std::unique_ptr<EventSystem> events_;
  DeviceServices* previous_ = nullptr;
};

}  // namespace eng
