#pragma once
// Development-only debug lines. Created on first use on its own scene object
// "LogManager" (kept across scene loads); writes only while the level
// manager's build type is DEVELOPMENT.
#include <functional>
#include <string_view>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class LogManager : public eng::Component {
 public:
  // The instance, created when there is none (null without a running engine).
  static LogManager* Instance();

  // Writes text as an information line, in development builds only.
  void DebugLog(std::string_view text);
  // Writes text as an error line, in development builds only.
  void LogError(std::string_view text);
  // True when a level manager exists and its build type is DEVELOPMENT.
  static bool CheckIsDevMode();

  // Seam for the level manager, which does not exist yet: it installs a probe
  // answering "I exist and my build type is DEVELOPMENT". Without one, false.
  static void SetDevModeProbe(std::function<bool()> probe);

  void OnDestroy() override;
};
