#include "engine/platform/DeviceServices.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/ui/EventSystem.h"

namespace eng {

namespace {
// The device of the running engine. Reset with the other process statics when
// an engine is torn down.
ProcessStatic<DeviceServices*> current{nullptr};
}  // namespace

DeviceServices::DeviceServices(Engine* engine, DeviceConfig config)
    : engine_(engine),
      clock_(engine ? FrameStampSource([engine] {
        return FrameStamp{engine->Clock().FrameCount(), engine->Clock().Now(), engine->Clock().UnscaledNow()};
      })
                    : FrameStampSource([] { return FrameStamp{}; })),
      audio_(clock_),
      haptics_(clock_),
      sdks_(clock_),
      web_(sdks_.Dispatcher()),
      events_(std::make_unique<EventSystem>(*this)) {
  screen_.SetResolution(config.screenWidth, config.screenHeight);
  app_.platform = config.platform;
  app_.systemLanguage = config.systemLanguage;
  previous_ = *current;
  current = this;
  if (engine_) {
    inputSystem_ = engine_->AddSystem(FrameStage::Input, [this] { InputStep(); });
    deviceSystem_ = engine_->AddSystem(FrameStage::Animation, [this] { DeviceStep(); });
    app_.SetPauseHandler([this](bool paused) { engine_->SetPaused(paused); });
    app_.SetQuitHandler([this] { engine_->Quit(); });
  }
}

DeviceServices::~DeviceServices() {
  if (engine_ && Engine::HasCurrent() && &Engine::Current() == engine_) {
    engine_->RemoveSystem(inputSystem_);
    engine_->RemoveSystem(deviceSystem_);
  }
  if (*current == this) current = previous_;
}

DeviceServices& DeviceServices::Current() {
  if (!*current) throw std::logic_error("No device services: create an Engine (or DeviceServices) first.");
  return **current;
}

bool DeviceServices::HasCurrent() {
  return *current != nullptr;
}

FrameStamp DeviceServices::Stamp() const {
  return clock_();
}

void DeviceServices::InputStep() {
  input_.Apply(feed_.Take(), keyboard_);
  events_->Process(input_.Samples());
}

void DeviceServices::DeviceStep() {
  sdks_.Update(Stamp().unscaledTime);
}

}  // namespace eng
