#include <gtest/gtest.h>

#include "core/save/SaveClassMaps.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "tests/core/save/SaveGraphs.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

class SaveCodecTest : public SaveRecordsTest {};

TEST_F(SaveCodecTest, GraphsReadBackToTheSameDump) {
  for (const auto& game : {savetest::NewGameGraph(), savetest::PlayedGraph()}) {
    const auto bytes = eng::nrbf::Serialize(*game);
    auto loaded = eng::nrbf::Deserialize<GameData>(bytes);
    ASSERT_TRUE(loaded) << loaded.error;
    const std::string dump = eng::nrbf::DumpObject(*game);
    EXPECT_EQ(eng::nrbf::DumpObject(*loaded.value), dump);
    std::string generic, error;
    ASSERT_TRUE(eng::nrbf::DumpBytes(bytes, generic, error)) << error;
    EXPECT_EQ(generic, dump);
  }
}

TEST_F(SaveCodecTest, SharedMembersStayOneObject) {
  auto loaded = eng::nrbf::Deserialize<GameData>(eng::nrbf::Serialize(*savetest::PlayedGraph()));
  ASSERT_TRUE(loaded) << loaded.error;
  GameData& g = *loaded.value;
  const auto& son = g.Family->Nodes->at(1);
  EXPECT_EQ(g.Minister->Economy, son);
  EXPECT_EQ(g.Map->LandList->at(0)->LandOwner, son);
  EXPECT_EQ(son->AssignedLand, g.Map->LandList->at(0));
  EXPECT_EQ(g.Map->OwnedLandList->at(1), g.Map->LandList->at(1));
  EXPECT_EQ(g.Map->LandOwnerArray->at(0), g.Map->LandList->at(4)->LandOwner);
  EXPECT_EQ(g.Mission->MissionHolderTimeList->at(0)->MissionHolder, g.Mission->MissionHolderList->at(0));
  EXPECT_EQ(g.Time->PreviousFieldNames, g.Time->CurrentFieldNames);
  EXPECT_EQ(g.GetString("NullText", std::string("x")), std::nullopt);
  EXPECT_EQ(g.GetDecimal("Coins", {}).ToString(), "1234.5600");
  EXPECT_EQ(g.Map->CurrentLandLevel, LandLevel::Level2);
  EXPECT_EQ(g.SavedDate.Kind(), eng::DateTimeKind::Local);
}

TEST_F(SaveCodecTest, ReadGraphThenMigrationKeepsItsValues) {
  auto game = savetest::PlayedGraph();
  game->CheckNewFields();  // as after a first load: the root has its lists from now on
  auto loaded = eng::nrbf::Deserialize<GameData>(eng::nrbf::Serialize(*game));
  ASSERT_TRUE(loaded) << loaded.error;
  const std::string before = eng::nrbf::DumpObject(*loaded.value);
  loaded.value->CheckNewFields();  // the file names every field: nothing is copied
  EXPECT_EQ(eng::nrbf::DumpObject(*loaded.value), before);
  EXPECT_EQ(loaded.value->ActionCount, 7);
}

}  // namespace
