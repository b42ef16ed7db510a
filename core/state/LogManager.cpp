/*
 * Holds one process-wide logger that Instance builds on demand, and filters its output through a
 * probe installed from outside. The probe is asked again for each line, so a change in its answer
 * takes effect at once.
 */
#include "core/state/LogManager.h"

#include "engine/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"

namespace {
struct Statics {
  static inline eng::ProcessStatic<LogManager*> instance{nullptr};
  static inline eng::ProcessStatic<std::function<bool()>> devModeProbe{};
};
}  // namespace

LogManager* LogManager::Instance() {
  if (Statics::instance.Get() != nullptr) return Statics::instance.Get();
  if (!eng::Engine::HasCurrent()) return nullptr;
  auto& scenes = eng::Engine::Current().Scenes();
  eng::SceneObject& object = scenes.ActiveScene().CreateObject("LogManager");
  LogManager& manager = object.AddComponent<LogManager>();
  // Without this the object would go away with the scene that happened to be active at the first
  // call.
  scenes.DontDestroyOnLoad(object);
  Statics::instance = &manager;
  return &manager;
}

void LogManager::OnDestroy() {
  // Clearing the pointer lets the next Instance call build a new logger instead of returning a
  // destroyed one.
  if (Statics::instance.Get() == this) Statics::instance = nullptr;
}

void LogManager::DebugLog(std::string_view text) {
  if (CheckIsDevMode()) eng::Log::Info(text, this);
}

void LogManager::LogError(std::string_view text) {
  if (CheckIsDevMode()) eng::Log::Error(text, this);
}

bool LogManager::CheckIsDevMode() {
  const auto& probe = Statics::devModeProbe.Get();
  // The first test matters: calling an empty std::function throws.
  return probe && probe();
}

void LogManager::SetDevModeProbe(std::function<bool()> probe) {
  Statics::devModeProbe = std::move(probe);
}
