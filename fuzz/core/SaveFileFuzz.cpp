// A save file as the game loads it: read into GameData, migrated, completed
// with the sub-records a load adds and counted as a session; then saved again.
// A game that loaded must save, and its save must read back to the same bytes.
#include <exception>
#include <memory>

#include "core/save/GameData.h"
#include "core/save/SaveClassMaps.h"
#include "engine/core/Saturating.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {

void SaveFile(Input input) {
  eng::nrbf::Loaded<GameData> loaded = eng::nrbf::Deserialize<GameData>(input);
  if (!loaded) {
    Check(!loaded.error.empty(), "a failed read says why");
    return;
  }
  GameData& game = *loaded.value;
  try {
    game.CheckNewFields();
  } catch (const std::exception&) {
    return;  // an unreadable save: the controller tries the backup
  }
  if (!game.boardData) game.boardData = std::make_shared<DiceBoardData>();
  if (!game.purchaseOfferData) game.purchaseOfferData = std::make_shared<IAPOfferData>();
  if (!game.newbieOfferData) game.newbieOfferData = std::make_shared<IAPOfferData>();
  if (!game.progressData) game.progressData = std::make_shared<GameProgressData>();
  game.progressData->totalSessionCount = eng::SaturatingAdd(game.progressData->totalSessionCount, 1);
  game.IncreaseActionCount();

  const std::vector<std::uint8_t> saved = eng::nrbf::Serialize(game);
  eng::nrbf::Loaded<GameData> again = eng::nrbf::Deserialize<GameData>(saved);
  Check(static_cast<bool>(again), "a re-saved game reads back");
  again.value->CheckNewFields();
  Check(eng::nrbf::Serialize(*again.value) == saved, "a re-saved game reads back to the same bytes");
}

}  // namespace fuzz
