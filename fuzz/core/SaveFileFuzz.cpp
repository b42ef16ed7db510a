// A save file as the game loads it: read into GameData, migrated, completed
// with the sub-records a load adds, published, and taken through what the
// start steps do with it (the land list from the shipped land page, the
// player's lands, the session count, the kingdom's totals); then saved again.
// A game that loaded must save, and its save must read back to the same bytes.
#include <exception>
#include <memory>

#include "core/data/ContentSchemas.h"
#include "core/data/PageReader.h"
#include "core/save/GameData.h"
#include "engine/serial/ClassMap.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/Saturating.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/storage/Files.h"
#include "fuzz/FuzzTargets.h"

namespace fuzz {
namespace {

// The shipped land page, read once.
const std::vector<std::shared_ptr<ContainerLandData>>& ContentLands() {
  static const auto rows = [] {
    const auto text = eng::Files::ReadAll(std::string(KINGDOM_SOURCE_DIR) + "/content/tables/1/LandData.csv");
    return PageReader::Read(text.value_or(std::string()), ContentSchemas::Land());
  }();
  return rows;
}

// Publishes the game for as long as it lives.
struct Published {
  explicit Published(const std::shared_ptr<GameData>& game) { GlobalVariables::GameData = game; }
  ~Published() { GlobalVariables::GameData = nullptr; }
};

}  // namespace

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
  const Published published(loaded.value);
  if (game.Map) {
    game.Map->HandleLandData(ContentLands());
    game.Map->SetOwnedLandList();
  }
  game.progressData->totalSessionCount = eng::SaturatingAdd(game.progressData->totalSessionCount, 1);
  for (KingdomFamily family : {KingdomFamily::DERADUR, KingdomFamily::FREE_LAND}) {
    (void)ResourceData::GetTotalMoney(family);
    (void)ResourceData::GetTotalPopulation(family);
    (void)ResourceData::GetTotalHappiness(family);
  }
  game.IncreaseActionCount();

  const std::vector<std::uint8_t> saved = eng::nrbf::Serialize(game);
  eng::nrbf::Loaded<GameData> again = eng::nrbf::Deserialize<GameData>(saved);
  Check(static_cast<bool>(again), "a re-saved game reads back");
  again.value->CheckNewFields();
  Check(eng::nrbf::Serialize(*again.value) == saved, "a re-saved game reads back to the same bytes");
}

}  // namespace fuzz
