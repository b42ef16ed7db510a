#include "village/buildings/UpgradeableBuilding.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"

bool UpgradeableBuilding::IsUnlocked() const {
  if (unlocked) return true;
  if (fullKey.empty()) return false;
  const auto& game = GlobalVariables::GameData.Get();
  // Only a stored state counts: the read must not store a default.
  const std::string key = fullKey + "Unlocked";
  return game && game->HasKeyExist(key) && game->GetInt(key, 0) == kUnlockedState;
}
