// The village template: the shipped file's 22 buildings, each with its rows
// in the Buildings page of every A/B group, and damaged entries reported and
// skipped.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"
#include "village/scene/VillageTemplate.h"

namespace {

// Checks the shipped village file against the spreadsheet tables of groups 0 to 2, then feeds the
// parser damaged text. Loading and parsing hand back a template even when something is wrong and
// report the trouble as Error entries, so the tests look at both the buildings that come out and
// the log kept by the test world. The tables are loaded once per group, and the group number is
// put in the trace so that a failure tells which one disagrees.
TEST(VillageTemplate, TheShippedVillageHasItsTwentyTwoBuildingsWithTheirRowsInEveryGroup) {
  eng::testing::TestWorld w;
  const VillageTemplate village = VillageTemplate::Load(VillageTemplate::ShippedFile());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  // An assertion, not an expectation: front() further down has no meaning on an empty list.
  ASSERT_EQ(village.buildings.size(), 22u);
  std::set<std::string> ids;
  int houses = 0;
  for (const BuildingTemplate& b : village.buildings) {
    ids.insert(b.id);
    EXPECT_EQ(b.object, b.id) << "the bubbles' card lists follow the object name";
    EXPECT_FALSE(b.nameKey.empty()) << b.id;
    // The comparison counts as 1 or 0, so this adds one for a house and nothing for another kind.
    houses += b.type == BuildingType::House;
  }
  EXPECT_EQ(houses, 7);
  EXPECT_EQ(village.buildings.front().id, "Carriage");
  EXPECT_EQ(village.buildings.front().layers.front().Name, "_HandCart");
  for (int group = 0; group < 3; ++group) {
    SCOPED_TRACE(group);
    const auto tables = SpreadsheetContainer::LoadShipped(w.Engine().Paths().contentDir / "tables", group);
    ASSERT_NE(tables, nullptr);
    std::set<std::string> rows;
    for (const auto& row : tables->Content().Buildings) rows.insert(row->Id);
    // Comparing the sets catches both directions: a building without a row and a row without a
    // building. Duplicates collapse in a set, so a doubled id shows up as a missing name.
    EXPECT_EQ(rows, ids);
  }
}

// In every group the watermill's first capacity waters the first houses at
// their second look, and falls short once all seven have reached it.
TEST(VillageTemplate, TheSampleVillageRunsShortOfWaterOnceEnoughHousesDrink) {
  eng::testing::TestWorld w;
  for (int group = 0; group < 3; ++group) {
    SCOPED_TRACE(group);
    const auto tables = SpreadsheetContainer::LoadShipped(w.Engine().Paths().contentDir / "tables", group);
    ASSERT_NE(tables, nullptr);
    // Supply is the sum of the Watermill's base values on two pages, Capacity and Expand. A change
    // on either page moves the balance checked below.
    double supply = 0;
    for (const auto& row : tables->Content().Capacity)
      if (row->Id == "Watermill") supply += row->baseValue;
    for (const auto& row : tables->Content().Expand)
      if (row->Id == "Watermill") supply += row->baseValue;
    int demand = 0, watered = 0;
    for (const auto& row : tables->Content().Buildings) {
      // rfind from position 0 matches only a prefix: "House_2" counts, "Farm" is passed over.
      if (row->Id.rfind("House_", 0) != 0) continue;
      EXPECT_GT(row->waterConsumption, 0) << row->Id;
      // Each house drinks its row's consumption plus one, and the total runs on in page order.
      // With a supply of 5 and consumptions of 2 and 3, the total goes 3, then 7, so one house is
      // watered.
      demand += row->waterConsumption + 1;
      if (demand <= supply) ++watered;
    }
    EXPECT_GE(watered, 2) << "supply " << supply;
    // After the loop the demand covers every house row, so this is the shortage with the whole
    // village drinking.
    EXPECT_GT(demand, supply);
  }
}

// Each case places one damaged entry behind a good Farm, so the good one must survive and the
// report must speak of the second building.
TEST(VillageTemplate, AnUnreadableBuildingIsReportedAndSkipped) {
  eng::testing::TestWorld w;
  const std::string good = R"({"object": "Farm", "type": "Farm", "id": "Farm", "position": [1, 0, 2]})";
  struct Case {
    const char* entry;
    // A fragment of the expected message, enough to tell this cause from the others.
    const char* why;
  };
  for (const Case& c : {
           Case{R"({"type": "Farm", "id": "X", "position": [0, 0, 0]})", "no \"object\" name"},
           Case{R"({"object": "X", "type": "Farm", "position": [0, 0, 0]})", "no \"id\""},
           Case{R"({"object": "X", "type": "Mill", "id": "X", "position": [0, 0, 0]})",
                "unknown kind \"Mill\""},
           Case{R"({"object": "X", "type": "Farm", "id": "X", "position": [0, 0]})", "no position"},
           Case{R"({"object": "X", "type": "Farm", "id": "X", "position": [0, 0, 0], "size": [1, 0, 1]})",
                "three positive numbers"},
           Case{
               R"({"object": "X", "type": "Farm", "id": "X", "position": [0, 0, 0], "statistics": ["Luck"]})",
               "unknown statistic \"Luck\""},
           Case{R"({"object": "X", "type": "Farm", "id": "X", "position": [0, 0, 0], "layers": [{}]})",
                "layer without a name"},
           Case{R"({"object": "X", "type": "Farm", "id": "X", "position": [0, 0, 0],
                   "layers": [{"name": "_A", "needsBuilding": "Castle"}]})",
                "unknown kind of building"},
           Case{R"({"object": "Farm", "type": "Farm", "id": "Y", "position": [0, 0, 0]})", "repeats"},
           Case{R"({"object": "X", "type": "Cookhouse", "id": "X", "position": [0, 0, 0], "pile": -2})",
                "\"pile\" that is no whole number"},
           Case{R"({"object": "X", "type": "House", "id": "X", "position": [0, 0, 0], "looks": 1.5})",
                "\"looks\" that is no whole number"},
       }) {
    SCOPED_TRACE(c.entry);
    // The cases share one world. Without clearing, the second case would find two entries for
    // "building 2" and the exact counts below would fail.
    w.Logs().Clear();
    const VillageTemplate v = VillageTemplate::Parse(
        std::string(R"({"origin": [5, 0, 0], "buildings": [)") + good + ", " + c.entry + "]}", "test.json");
    ASSERT_EQ(v.buildings.size(), 1u);
    // Only the good entry has z at 2, so this proves which one was kept. In the "repeats" case it
    // shows that the first of two buildings with the same object stays.
    EXPECT_EQ(v.buildings[0].position.z, 2);
    EXPECT_EQ(v.origin.x, 5);
    // The place is counted from one: the damaged entry is second in the list, hence 2.
    EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "building 2"), 1) << w.Logs().Dump();
    EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, c.why), 1) << w.Logs().Dump();
  }
  w.Logs().Clear();
  // Text that breaks off and a path that does not exist both give an empty village and one error
  // each, which makes the total of 2.
  EXPECT_TRUE(VillageTemplate::Parse("[1, 2", "broken.json").buildings.empty());
  EXPECT_TRUE(VillageTemplate::Load("/no/such/VillageBuildings.json").buildings.empty());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 2) << w.Logs().Dump();
}

}  // namespace
