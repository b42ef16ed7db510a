#pragma once
// Device facts from the configuration: memory, model, operating system.
#include <string>

namespace eng {

struct SystemInfoState {
  int memoryMb = 4096;
  std::string deviceModel = "Headless Phone";
  std::string operatingSystem = "Android OS 13";
};

class SystemInfo {
 public:
  static int MemoryMb();
  static std::string DeviceModel();
  static std::string OperatingSystem();
};

}  // namespace eng
