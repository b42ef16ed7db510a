#pragma once
// What the map's stages ask of the loaded game: the current stage (1 before
// a game is loaded) and the player's A/B group (0 without a remote config).
#include <cstdint>

#include "core/save/GameData.h"
#include "core/save/LandLevel.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"

namespace stages {

inline LandLevel CurrentLandLevel() {
  const auto& game = GlobalVariables::GameData.Get();
  return game && game->Map ? game->Map->CurrentLandLevel : LandLevel::Level1;
}

inline std::int32_t ControlGroup() {
  const auto& config = GlobalVariables::RemoteConfig.Get();
  return config ? config->DefaultControlGroup : 0;
}

}  // namespace stages
