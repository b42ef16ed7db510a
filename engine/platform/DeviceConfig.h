#pragma once
// What the simulated device is: its screen, its platform and the language its
// system is set to. The engine builds its device services from it.
#include <string>

namespace eng {

enum class RuntimePlatform { Android, Ios, Desktop };
const char* RuntimePlatformName(RuntimePlatform platform);

struct DeviceConfig {
  int screenWidth = 1080;
  int screenHeight = 1920;
  RuntimePlatform platform = RuntimePlatform::Android;
  std::string systemLanguage = "English";
};

}  // namespace eng
