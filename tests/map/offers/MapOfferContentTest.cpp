// The shipped content the map offers and the dice-board lock read: the lands
// that carry offers, and the per-stage offer seconds and the lock's count of
// every A/B group.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "engine/testing/TestWorld.h"
#include "map/offers/MapOfferLayout.h"

namespace {

namespace fs = std::filesystem;

// The world is created before the layout loads, so that errors reported while reading the file
// land in its log and the last check can count them.
TEST(MapOfferContent, EveryLandOfTheMapCarriesAMoneyAndAPopulationOffer) {
  eng::testing::TestWorld w;
  const MapOfferLayout layout =
      MapOfferLayout::Load(fs::path(KINGDOM_SOURCE_DIR) / "content/map/MapOffers.json");
  // These stop the test on a wrong size, because the loop below indexes both lists up to 87.
  ASSERT_EQ(layout.money.size(), 88u);
  ASSERT_EQ(layout.population.size(), 88u);
  for (int i = 0; i < 88; ++i) {
    // Order matters as well as presence: index 0 must hold land 1 and index 87 land 88, so a
    // swapped or repeated id fails even when the size is right.
    EXPECT_EQ(layout.money[i], i + 1);
    EXPECT_EQ(layout.population[i], i + 1);
  }
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

TEST(MapOfferContent, EveryGroupHasTheOfferSecondsOfEveryStageAndTheLockCount) {
  eng::testing::TestWorld w;
  for (int group = 0; group <= 2; ++group) {
    SCOPED_TRACE("group " + std::to_string(group));
    const auto container =
        SpreadsheetContainer::LoadShipped(fs::path(KINGDOM_SOURCE_DIR) / "content/tables", group);
    ASSERT_TRUE(container);
    // A missing id records a failure and yields 0, which also fails the checks below, yet the
    // loops go on and name the other missing rows too.
    const auto value = [&](const std::string& id) -> int {
      for (const auto& row : container->Content().IntValue)
        if (row->Id == id) return row->Value;
      ADD_FAILURE() << "no row " << id;
      return 0;
    };
    for (int stage = 1; stage <= 6; ++stage) {
      EXPECT_GT(value("MoneyOfferMap_" + std::to_string(stage)), 0) << stage;
      EXPECT_GT(value("PopulationOfferMap_" + std::to_string(stage)), 0) << stage;
    }
    EXPECT_EQ(value("UnlockDiceboardCount"), 6);
  }
}

TEST(MapOfferLayout, BadEntriesAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const MapOfferLayout layout =
      MapOfferLayout::Parse(R"({"money": [3, "x", -1, 3, 9], "population": 5})", "MapOffers.json");
  EXPECT_EQ(layout.money, (std::vector<int>{3, 9}));
  EXPECT_TRUE(layout.population.empty());
  // The four reports are the text "x", the negative id, the second 3 and the population value that
  // is no list. The 9 after the bad entries is still read.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 4) << w.Logs().Dump();
  // Unreadable text and a missing file both give an empty layout. They come after the count above
  // so that their own reports cannot disturb it.
  EXPECT_TRUE(MapOfferLayout::Parse("not json", "MapOffers.json").money.empty());
  EXPECT_TRUE(MapOfferLayout::Load("/no/such/MapOffers.json").money.empty());
}

}  // namespace
