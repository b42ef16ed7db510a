/*
 * Assembles the text from the platform services and from the quality, light and safe-area objects
 * that exist at the time of the call. An optional part is appended only when its source is found,
 * so a reader of the text can't rely on fixed positions.
 */
#include "presentation/screen/DeviceScreenLine.h"

#include <fmt/format.h>

#include <string>

#include "engine/platform/Application.h"
#include "engine/platform/DeviceServices.h"
#include "engine/platform/SystemInfo.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/SceneFunctions.h"
#include "presentation/quality/QualitySettingsGeneral.h"
#include "presentation/screen/SafeAreaFitter.h"
#include "presentation/world/LightHandler.h"

namespace {

// As the play mode's --platform option names them.
const char* PlatformName(eng::RuntimePlatform platform) {
  switch (platform) {
    case eng::RuntimePlatform::Android:
      return "android";
    case eng::RuntimePlatform::Ios:
      return "ios";
    case eng::RuntimePlatform::Desktop:
      // Leaves the switch for the final return, which also names any value outside the listed
      // cases.
      break;
  }
  return "desktop";
}

}  // namespace

std::string DeviceScreenLine() {
  if (!eng::DeviceServices::HasCurrent()) return {};
  std::string line =
      fmt::format("device {} {} MB", PlatformName(eng::Application::Platform()), eng::SystemInfo::MemoryMb());
  // The tier is left out when there is no settings instance or when its _isIOS flag is set.
  if (const QualitySettingsGeneral* quality = QualitySettingsGeneral::Instance(); quality && !quality->_isIOS)
    line += fmt::format(" tier {}", DeviceCapabilityName(quality->CurrentDeviceCapability));
  const int level = eng::Quality::Level();
  const auto& names = eng::Quality::Names();
  // The level is checked before it indexes the names: with three names, levels 0 to 2 print a
  // name, while -1 or 3 prints "?".
  line += fmt::format(" quality {} \"{}\" scale {:.2f}", level,
                      level >= 0 && level < static_cast<int>(names.size()) ? names[level] : "?",
                      eng::Quality::ActivePipeline().renderScale);
  // A light handler that has no look applied yet adds nothing.
  if (const LightHandler* light = eng::FindObjectOfType<LightHandler>(); light && light->AppliedLook())
    line += " light " + light->AppliedLook()->Name();
  const eng::Rect area = eng::Screen::SafeArea();
  line += fmt::format("\nsafe area {},{} {}x{}", area.x, area.y, area.width, area.height);
  // The sign is printed for positive values too, so an offset of 40 reads +40.
  if (const SafeAreaFitter* fitter = eng::FindObjectOfType<SafeAreaFitter>(); fitter && fitter->_panel)
    line += fmt::format(" panel top {:+}", fitter->_panel->OffsetMax().y);
  return line + "\n";
}
