// The map's borders: the designer's file, its bad rows, and the tiles of the
// map template that it joins.
#include <gtest/gtest.h>

#include <set>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"
#include "map/lands/LandBorders.h"
#include "map/lands/LandManager.h"
#include "map/scene/MapTemplate.h"

namespace {

// Checks how the borders are read and how they become tile neighbours. LandBorders turns JSON into
// an ordered list of neighbours per land, either from a file with Load or from text with Parse.
// MakeMapTemplate then joins it with a layout, and LandManager builds its tiles from that template
// on the first frame. Joining trusts the file for both directions, so the shipped map is checked
// for pairs that name each other, for repeats and for empty lists. Order matters throughout,
// because the neighbour searches take the first match.
TEST(LandBorders, TheShippedMapJoinsEveryLandBothWays) {
  eng::testing::TestWorld w;
  const LandBorders b = LandBorders::Load(w.Engine().Paths().contentDir / "map" / "LandBorders.json");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  ASSERT_EQ(b.neighbours.size(), 88u);
  for (const auto& [land, list] : b.neighbours) {
    EXPECT_FALSE(list.empty()) << land;
    EXPECT_EQ(std::set<int>(list.begin(), list.end()).size(), list.size()) << land << " lists a border twice";
    for (int n : list) {
      ASSERT_TRUE(b.neighbours.count(n)) << land << " borders " << n;
      const auto& back = b.neighbours.at(n);
      EXPECT_NE(std::find(back.begin(), back.end(), land), back.end()) << n << " does not border " << land;
    }
  }
  EXPECT_EQ(b.neighbours.at(1), (std::vector<int>{2, 9}));
}

// Two of the eight rows survive, lands 1 and 6. The six errors are the text id, the second row for
// land 1, land 3 bordering itself, the negative id, the row without a list and the bare 7. One bad
// neighbour drops its whole row, so land 4 is gone although its border with 1 was good; an empty
// list is accepted.
TEST(LandBorders, BadRowsAreReportedAndSkipped) {
  eng::testing::TestWorld w;
  const LandBorders b = LandBorders::Parse(R"({"borders": [
      {"land": 1, "neighbours": [3, 2]},
      {"land": "two", "neighbours": [1]},
      {"land": 1, "neighbours": [4]},
      {"land": 3, "neighbours": [3]},
      {"land": 4, "neighbours": [1, -2]},
      {"land": 5},
      7,
      {"land": 6, "neighbours": []}]})",
                                           "borders.json");
  EXPECT_EQ(b.neighbours.size(), 2u);
  EXPECT_EQ(b.neighbours.at(1), (std::vector<int>{3, 2})) << "in the designer's order";
  EXPECT_TRUE(b.neighbours.at(6).empty());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "borders.json"), 6) << w.Logs().Dump();

  // Cleared so that the 3 below counts one error per source: a root that is no object, broken text
  // and an absent file.
  w.Logs().Clear();
  EXPECT_TRUE(LandBorders::Parse("[1, 2]", "list.json").neighbours.empty());
  EXPECT_TRUE(LandBorders::Parse("{", "broken.json").neighbours.empty());
  EXPECT_TRUE(LandBorders::Load(w.DataDir() / "missing.json").neighbours.empty());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 3) << w.Logs().Dump();
}

TEST(LandBorders, TheLandManagerJoinsItsTilesInTheBordersOrder) {
  eng::testing::TestWorld w;
  auto game = std::make_shared<GameData>(1, 1, Vector3DataType{}, Vector3DataType{}, 1, Vector3DataType{},
                                         Vector3DataType{}, 1, 1);
  game->Map->LandList = std::make_shared<std::vector<save::Ptr<LandData>>>();
  for (int id : {1, 2, 3})
    game->Map->LandList->push_back(std::make_shared<LandData>(id, KingdomFamily::FREE_LAND, 0, 0, 50,
                                                              LandLevel::Level1, 0, 0, 0, 0, 1, 1, 1, 1,
                                                              LandType::Village));
  GlobalVariables::GameData = game;
  auto& lands = w.NewScene().CreateObject("LandManager").AddComponent<LandManager>();
  MapLayout layout;
  for (int id : {1, 2, 3}) layout.tiles.push_back({id, {30.0f * id, 0, 0}, "", ""});
  LandBorders borders;
  // Land 1 lists 3 before 2 so that a join that sorted by id would fail. Land 9 is in no layout
  // row, which must give a warning and drop that one border.
  borders.neighbours = {{1, {3, 2}}, {2, {1, 9}}, {3, {1}}};
  // Has to be set before the first frame, in which the manager makes its tiles.
  lands._mapPrefab = MakeMapTemplate(layout, borders, nullptr);
  w.Frames(1);
  ASSERT_EQ(lands.Tiles().size(), 3u);
  const ILand* one = lands.GetMainLand();
  ASSERT_NE(one, nullptr);
  const std::vector<ILand*> n = one->NeighbourLandList();
  ASSERT_EQ(n.size(), 2u);
  EXPECT_EQ(n[0]->LandID(), 3);
  EXPECT_EQ(n[1]->LandID(), 2);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning, "borders land 9"), 1) << "a land the map lacks";
  // The global outlives this test, so the small save is dropped here.
  GlobalVariables::GameData.Get().reset();
}

}  // namespace
