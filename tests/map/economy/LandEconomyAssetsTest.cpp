// The designer's castle-curve assets of the map's lands: the shipped file,
// with the shipped map-upgrade page of every A/B group, and its bad entries.
#include <gtest/gtest.h>

#include <memory>

#include "core/data/SpreadsheetContainer.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"
#include "map/economy/LandEconomyAssets.h"
#include "map/economy/LandsEconomyContainer.h"

namespace {

using eng::LogLevel;

// The pointers lead into the asset itself, so they are valid only as long as it lives. The
// town-hall curves are included although no row fills them.
std::vector<const LandMLData*> AllCurves(const LandEconomySO& e) {
  return {&e.attackEconomy, &e.incomeEconomy, &e.populationEconomy, &e.defenceEconomy, &e.landLevelEconomy};
}

// Checks the shipped data rather than the code: a land added to a table without a curve asset, or
// the other way round, fails here for the group concerned.
TEST(LandEconomyAssets, TheShippedCurvesFitEveryGroupsLandsAndUpgradeRows) {
  eng::testing::TestWorld w;
  const auto assets = LandEconomyAssets::Load(w.Engine().Paths().contentDir / "map" / "LandEconomies.json");
  ASSERT_EQ(w.Logs().Count(LogLevel::Error), 0) << w.Logs().Dump();
  auto& container = w.NewScene().CreateObject("Curves").AddComponent<LandsEconomyContainer>();
  // Lets the new container go through its first frame before it is given any curves.
  w.Frames(1);
  for (int group = 0; group <= 2; ++group) {
    const auto tables = SpreadsheetContainer::LoadShipped(w.Engine().Paths().contentDir / "tables", group);
    const SpreadshetContent& c = tables->Content();
    // Assets are found by land id minus one, so a differing count would leave lands without curves
    // or curves without a land.
    ASSERT_EQ(assets.size(), c.LandData.size()) << "one asset per land, A/B group " << group;
    for (const auto& land : c.LandData) {
      ASSERT_TRUE(land->Id >= 1 && static_cast<std::size_t>(land->Id) <= assets.size()) << land->Id;
      const auto& asset = assets[static_cast<std::size_t>(land->Id) - 1];
      ASSERT_NE(asset, nullptr) << land->Id;
      // Filling a curve writes four thresholds and reports a shorter list as an error, so the file
      // has to bring exactly four for each curve.
      for (const LandMLData* d : AllCurves(*asset)) {
        EXPECT_EQ(d->Value.levelThresholds.size(), 4u) << land->Id;
        EXPECT_EQ(d->Price.levelThresholds.size(), 4u) << land->Id;
      }
    }

    // A new game of the group: every land is offered its four buildings and starts from its curves.
    auto game = std::make_shared<GameData>(1, 1, Vector3DataType{}, Vector3DataType{}, 1, Vector3DataType{},
                                           Vector3DataType{}, 1, 1);
    // The lands have to be in the map, and the game in GlobalVariables, before UpdateEconomy runs,
    // because that call also writes the first values into the saved lands.
    game->Map->HandleLandData(c.LandData);
    GlobalVariables::GameData = game;
    // Loaded afresh for each group, because UpdateEconomy writes into the assets and the previous
    // group's numbers would otherwise still be in them.
    container.allEconomies =
        LandEconomyAssets::Load(w.Engine().Paths().contentDir / "map" / "LandEconomies.json");
    container.UpdateEconomy(c.mapLandData);
    EXPECT_EQ(w.Logs().Count(LogLevel::Error), 0) << w.Logs().Dump();
    for (const auto& e : container.allEconomies)
      EXPECT_TRUE(e->hasAttackUpgrade && e->hasIncomeUpgrade && e->hasPopulationUpgrade &&
                  e->hasDefenceUpgrade && !e->hasLandUpgrade)
          << e->Name();
    for (const auto& row : c.mapLandData) {
      // Attack is compared because the save keeps it as a float, uncut, so the row's base value
      // can be expected as it is.
      if (row->upgradeType != "Attack") continue;
      const LandData* land = game->Map->GetSelectedLandData(row->Id).get();
      ASSERT_NE(land, nullptr) << row->Id;
      EXPECT_TRUE(land->IsLandInitialized) << row->Id;
      // Start values are handed out by list position, so this also holds the order of the saved
      // lands to the order of the assets.
      EXPECT_EQ(land->Attack, static_cast<float>(row->baseValue))
          << "A/B group " << group << " land " << row->Id;
    }
    // Drops the global reference, so that neither the next group nor a later test sees this game.
    GlobalVariables::GameData.Get().reset();
  }
}

// A bad entry costs one error and nothing more; the good entries around it still load. Entries
// with a valid land but bad thresholds keep their asset.
TEST(LandEconomyAssets, BadEntriesAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const auto assets = LandEconomyAssets::Parse(R"({"lands": [
      {"land": 1, "levelThresholds": [2, 4, 6, 8]},
      {"land": "two"},
      {"land": 1, "levelThresholds": [1, 1, 1, 1]},
      {"land": 3, "levelThresholds": [1, 2, 3]},
      {"land": 4, "levelThresholds": [1, "x", 3, 4]},
      {"land": 5000},
      7,
      {"land": 6, "levelThresholds": [1, 5, 10, 15]}]})",
                                               "curves.json");
  // The highest accepted land is 6 and sets the length. The rejected 5000 must not stretch the
  // list.
  ASSERT_EQ(assets.size(), 6u);
  // Land 1 is listed twice and the first entry wins, so the thresholds of ones are not taken.
  EXPECT_EQ(assets[0]->attackEconomy.Price.levelThresholds, (std::vector<float>{2, 4, 6, 8}))
      << "the first entry";
  EXPECT_EQ(assets[0]->Name(), "LandEconomy_1");
  // Lands 2 and 5 leave null entries rather than closing the gap, which keeps the index equal to
  // the land id minus one. Users of the list have to expect null.
  EXPECT_EQ(assets[1], nullptr);
  EXPECT_EQ(assets[4], nullptr);
  // Three thresholds, or one that is no number, are replaced by four zeros as a whole; the valid
  // numbers among them are not kept. Four entries are what the later filling needs.
  for (std::size_t i : {2u, 3u}) {
    ASSERT_NE(assets[i], nullptr);
    for (const LandMLData* d : AllCurves(*assets[i]))
      EXPECT_EQ(d->Value.levelThresholds, std::vector<float>(4, 0.0f)) << "land " << i + 1;
  }
  ASSERT_NE(assets[5], nullptr);
  EXPECT_EQ(assets[5]->defenceEconomy.Value.levelThresholds, (std::vector<float>{1, 5, 10, 15}));
  // "two", the second land 1, lands 3 and 4, land 5000, the 7, and the missing lands 2 and 5.
  EXPECT_EQ(w.Logs().Count(LogLevel::Error, "curves.json"), 7) << w.Logs().Dump();
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "lands 2, 5 are not listed"));

  // Cleared so that the final count covers the three failures below, one error each: a list at the
  // top level, broken JSON and a file that does not exist.
  w.Logs().Clear();
  EXPECT_TRUE(LandEconomyAssets::Parse("[1, 2]", "list.json").empty());
  EXPECT_TRUE(LandEconomyAssets::Parse("{", "broken.json").empty());
  EXPECT_TRUE(LandEconomyAssets::Load(w.DataDir() / "missing.json").empty());
  EXPECT_EQ(w.Logs().Count(LogLevel::Error), 3) << w.Logs().Dump();
}

}  // namespace
