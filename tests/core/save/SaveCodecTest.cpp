/*
 * Proves that a GameData graph keeps its contents and its object identity through the binary
 * codec. Each test builds a graph with the savetest helpers, and most pass it through Serialize
 * and Deserialize before examining the result. Contents are compared as dump text, which covers
 * the whole graph in one string. Sharing is compared by pointer and lifetime by weak references,
 * because equal dumps alone would not settle either.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/serial/ClassMap.h"
#include "engine/serial/OwnershipCycles.h"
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
    // This second dump is made straight from the bytes without naming GameData, so an error that
    // the typed writer and reader share would still show as a difference.
    std::string generic, error;
    ASSERT_TRUE(eng::nrbf::DumpBytes(bytes, generic, error)) << error;
    EXPECT_EQ(generic, dump);
  }
}

TEST_F(SaveCodecTest, EveryRecordAGameReachesIsFreedWithIt) {
  // Members and lands refer to each other; whatever the tables reach must go
  // with the root, for a graph built in memory and for one read from a file.
  for (const bool readBack : {false, true}) {
    // Weak references let the list outlive the inner scope without keeping a record alive itself.
    // A strong pointer here would make each record count as leaked.
    std::vector<std::weak_ptr<void>> records;
    {
      auto game = savetest::PlayedGraph();
      if (readBack) game = eng::nrbf::Deserialize<GameData>(eng::nrbf::Serialize(*game)).value;
      ASSERT_TRUE(game);
      for (const auto& r : eng::OwnedObjects(eng::ClassMap<GameData>::Info(), game.get()))
        records.push_back(r);
      // If the walk found few or no records, the count of living ones below would be zero without
      // proving anything.
      ASSERT_GT(records.size(), 30u);
    }
    int alive = 0;
    for (const auto& r : records) alive += r.expired() ? 0 : 1;
    EXPECT_EQ(alive, 0) << (readBack ? "read back" : "built in memory");
  }
}

TEST_F(SaveCodecTest, SharedMembersStayOneObject) {
  auto loaded = eng::nrbf::Deserialize<GameData>(eng::nrbf::Serialize(*savetest::PlayedGraph()));
  ASSERT_TRUE(loaded) << loaded.error;
  GameData& g = *loaded.value;
  const auto& son = g.Family->Nodes->at(1);
  // Shared pointers compare by address, so a second node with the same values would fail here.
  EXPECT_EQ(g.Minister->Economy, son);
  EXPECT_EQ(g.Map->LandList->at(0)->LandOwner, son);
  EXPECT_EQ(son->AssignedLand, g.Map->LandList->at(0));
  EXPECT_EQ(g.Map->OwnedLandList->at(1), g.Map->LandList->at(1));
  EXPECT_EQ(g.Map->LandOwnerArray->at(0), g.Map->LandList->at(4)->LandOwner);
  EXPECT_EQ(g.Mission->MissionHolderTimeList->at(0)->MissionHolder, g.Mission->MissionHolderList->at(0));
  EXPECT_EQ(g.Time->PreviousFieldNames, g.Time->CurrentFieldNames);
  // The fallback is "x", so getting nullopt shows that the key was found holding null and was not
  // treated as absent.
  EXPECT_EQ(g.GetString("NullText", std::string("x")), std::nullopt);
  // The two trailing zeros are part of the decimal's scale; a reader that kept just the numeric
  // value would give 1234.56.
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
