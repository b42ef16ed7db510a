#include "core/state/GameSettingsSO.h"

#include "engine/Engine.h"
#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"

namespace {
struct Cache {
  static inline eng::ProcessStatic<std::shared_ptr<GameSettingsSO>> setting{};
};
}  // namespace

std::shared_ptr<GameSettingsSO> GameSettingsSO::Setting() {
  auto& cached = Cache::setting.Get();
  if (cached) return cached;
  if (eng::Engine::HasCurrent())
    cached = eng::Engine::Current().Resources().Load<GameSettingsSO>(kResourcePath);
  if (!cached) {
    eng::Log::Error(
        "GameConfig not found! Create one via Create > Config > Game Config and place it in a Resources "
        "folder.");
    cached = std::make_shared<GameSettingsSO>();
  }
  return cached;
}
