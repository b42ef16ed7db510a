/*
 * Adds up one per-second figure across the saved family and the owned lands, with the caller's two
 * functions choosing what is read from each record.
 */
#include "village/income/KingdomFigures.h"

#include <algorithm>
#include <climits>

#include "core/save/FamilyData.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/NodeData.h"
#include "core/state/GlobalVariables.h"

namespace KingdomFigures {

int PerSecond(std::int32_t (*member)(const CharacterResourceData&), std::int32_t (*land)(const LandData&)) {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game) return 0;
  std::int64_t sum = 0;
  // A node with no Character still counts; one is left out when its Character is marked dead or it
  // has no Resource.
  if (game->Family && game->Family->Nodes)
    for (const auto& node : *game->Family->Nodes)
      if (node && node->Resource && !(node->Character && node->Character->IsDead))
        sum += member(*node->Resource);
  if (game->Map && game->Map->OwnedLandList)
    for (const auto& owned : *game->Map->OwnedLandList)
      if (owned) sum += land(*owned);
  return static_cast<int>(std::clamp<std::int64_t>(sum, INT_MIN, INT_MAX));
}

}  // namespace KingdomFigures
