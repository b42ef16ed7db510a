/*
 * Builds the parts of one device and publishes them through Service, where the static facades find
 * them. Construction makes the new device current and remembers the one before it; destruction
 * gives the services back to that one or withdraws them. In between, InputStep and DeviceStep move
 * input and timed SDK work forward.
 */
#include "engine/platform/DeviceServices.h"

#include <stdexcept>
#include <type_traits>

#include "engine/audio/AudioLog.h"
#include "engine/audio/Haptics.h"
#include "engine/core/Service.h"
#include "engine/input/Input.h"
#include "engine/input/InputFeed.h"
#include "engine/input/OnScreenKeyboard.h"
#include "engine/platform/Application.h"
#include "engine/platform/LocalWebClient.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/sdk/Sdks.h"
#include "engine/ui/EventSystem.h"

namespace eng {

// Members initialise in declaration order: clock_ must precede the recorders that take it, and
// sdks_ must precede web_, which keeps a reference to its dispatcher. The fallback keeps clock_
// callable, so Stamp needs no check.
DeviceServices::DeviceServices(DeviceConfig config, FrameStampSource clock)
    : clock_(clock ? std::move(clock) : FrameStampSource([] { return FrameStamp{}; })),
      screen_(std::make_unique<ScreenState>()),
      feed_(std::make_unique<InputFeed>()),
      input_(std::make_unique<InputState>()),
      keyboard_(std::make_unique<OnScreenKeyboard>()),
      audio_(std::make_unique<AudioLog>(clock_)),
      haptics_(std::make_unique<eng::Haptics>(clock_)),
      sdks_(std::make_unique<eng::Sdks>(clock_)),
      web_(std::make_unique<LocalWebClient>(sdks_->Dispatcher())),
      app_(std::make_unique<ApplicationState>()),
      system_(std::make_unique<SystemInfoState>()),
      quality_(std::make_unique<QualitySettings>()),
      events_(std::make_unique<EventSystem>()) {
  screen_->SetResolution(config.screenWidth, config.screenHeight);
  app_->platform = config.platform;
  app_->systemLanguage = config.systemLanguage;
  // Read before InstallServices, or this device would find itself. The pointer owns nothing, so an
  // inner device must end before the outer one.
  previous_ = Service<DeviceServices>::Find();
  InstallServices();
}

DeviceServices::~DeviceServices() {
  // A device that is no longer current leaves the services alone, because they now point to
  // another device.
  if (Service<DeviceServices>::Find() != this) return;
  // The device made before this one is the current one again.
  if (previous_) {
    previous_->InstallServices();
  } else {
    UninstallServices();
  }
}

// op gets a differently typed pointer for each part, and that type selects the Service slot. A new
// part must be listed here to be both installed and uninstalled.
template <class Op>
void DeviceServices::ForEachService(Op op) {
  op(this);
  op(screen_.get());
  op(feed_.get());
  op(input_.get());
  op(keyboard_.get());
  op(audio_.get());
  op(haptics_.get());
  op(sdks_.get());
  op(web_.get());
  op(app_.get());
  op(system_.get());
  op(quality_.get());
  op(events_.get());
}

void DeviceServices::InstallServices() {
  ForEachService([](auto* part) { Service<std::remove_pointer_t<decltype(part)>>::Install(part); });
}

void DeviceServices::UninstallServices() {
  ForEachService([](auto* part) { Service<std::remove_pointer_t<decltype(part)>>::Uninstall(part); });
}

DeviceServices& DeviceServices::Current() {
  DeviceServices* device = Service<DeviceServices>::Find();
  if (!device) throw std::logic_error("No device services: create an Engine (or DeviceServices) first.");
  return *device;
}

bool DeviceServices::HasCurrent() {
  return Service<DeviceServices>::Find() != nullptr;
}

FrameStamp DeviceServices::Stamp() const {
  return clock_();
}

void DeviceServices::InputStep() {
  // Comes first, or the event system would process the samples of the previous step.
  input_->Apply(feed_->Take(), *keyboard_);
  events_->Process(input_->Samples());
}

void DeviceServices::DeviceStep() {
  sdks_->Update(Stamp().unscaledTime);
}

}  // namespace eng
