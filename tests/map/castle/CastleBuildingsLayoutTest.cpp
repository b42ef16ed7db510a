// The castle widgets' designer data: the shipped file gives every widget its
// tiers and the mine the free first upgrade; broken entries are reported and skipped.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/testing/TestWorld.h"
#include "map/scene/CastleBuildingsLayout.h"

namespace {

TEST(CastleBuildingsLayout, TheShippedFileGivesEveryWidgetRisingTiers) {
  eng::testing::TestWorld w;
  const CastleBuildingsLayout layout = CastleBuildingsLayout::Load(std::filesystem::path(KINGDOM_SOURCE_DIR) /
                                                                   "content/map/CastleBuildings.json");
  // No errors also vouches for the order of the tiers: limits that do not rise are reported while
  // parsing, as the next test shows with Farm.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  for (const char* name : {"TownHall", "Barracks", "Mine", "Fortress", "Farm"}) {
    // Asserted first, because at() throws on a missing name.
    ASSERT_TRUE(layout.widgets.count(name)) << name;
    EXPECT_FALSE(layout.widgets.at(name).tiers.empty()) << name;
    EXPECT_EQ(layout.widgets.at(name).initialFree, std::string(name) == "Mine") << name;
  }
}

TEST(CastleBuildingsLayout, BrokenEntriesAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const CastleBuildingsLayout layout = CastleBuildingsLayout::Parse(
      R"({"buildings": [7, {"widget": "Mine", "position": [1]},
          {"widget": "Farm", "tiers": [{"below": 5}, {"below": 5}]},
          {"widget": "Barracks", "sprite": "B", "tiers": [{"below": 3, "scale": 2}]},
          {"widget": "Barracks"}]})",
      "CastleBuildings.json");
  // Four entries fall out with one error each: the bare number, Mine with a position of one
  // coordinate, Farm with two tiers at the same limit, and the second Barracks. The first Barracks
  // stays, tiers and all.
  ASSERT_EQ(layout.widgets.size(), 1u);
  EXPECT_EQ(layout.widgets.at("Barracks").tiers.at(0).scale, 2);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 4) << w.Logs().Dump();
  // A file that is not there gives an empty layout and an error in the log, not an exception.
  EXPECT_TRUE(CastleBuildingsLayout::Load("/nonexistent/CastleBuildings.json").widgets.empty());
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "the castle buildings are missing"));
}

}  // namespace
