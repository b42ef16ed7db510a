// The wood and metal chains' file: the shipped one, and entries that cannot be read.
#include "village/scene/WoodMetalChainTemplate.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace {

// Reads the shipped chains file and then a deliberately damaged text, and checks the trees, mines
// and settings that come out. An unreadable list entry is left out and an unreadable single value
// keeps its default, each with an Error entry naming its path, so the second test checks the
// result and the log together.
TEST(WoodMetalChainTemplate, TheShippedChainsHaveGrownYoungAndDecorativeTreesAndThreeMines) {
  eng::testing::TestWorld w;
  const WoodMetalChainTemplate chains = WoodMetalChainTemplate::Load(WoodMetalChainTemplate::ShippedFile());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  int grown = 0, young = 0, decorative = 0;
  for (const TreeLayout& tree : chains.trees) {
    // A decorative tree is kept out of the grown count, but the young count does not look at that
    // flag: a tree that is decorative and not grown adds to both of the other two.
    grown += tree.grown && !tree.decorative;
    young += !tree.grown;
    decorative += tree.decorative;
  }
  EXPECT_GE(grown, 2);
  EXPECT_GE(young, 1);
  EXPECT_GE(decorative, 1);
  EXPECT_EQ(chains.mines.size(), 3u);
  EXPECT_EQ(chains.sawmillQueue.points, 10);
  EXPECT_EQ(chains.woodCutter.name, "WoodCutter");
  EXPECT_EQ(chains.miner.name, "Miner");
}

TEST(WoodMetalChainTemplate, AnEntryThatCannotBeReadIsReportedAndSkipped) {
  eng::testing::TestWorld w;
  const WoodMetalChainTemplate chains = WoodMetalChainTemplate::Parse(R"({
    "forest": {"entrance": "In", "exit": "Out",
               "trees": [{"at": [1, 0, 2]}, {"at": [3, 0, 4], "grown": "yes"}, {"grown": true},
                         {"at": [5, 0, 6], "grown": false, "decorative": true}]},
    "mines": [{"at": [0, 0, 0], "waypoint": "M"}, {"at": [1, 1, 1]}, {"waypoint": "N"}],
    "sawmill": {"queue": {"points": 0}},
    "woodCutter": {"name": "", "chopEvery": -1}
  })",
                                                                      "test.json");
  // Of the four trees, the second has a "grown" that is no boolean and the third has no position.
  // The kept list closes up, so trees[1] here is the file's forest.trees[3].
  ASSERT_EQ(chains.trees.size(), 2u);
  EXPECT_TRUE(chains.trees[0].grown) << "grown unless the file says otherwise";
  EXPECT_FALSE(chains.trees[0].decorative);
  EXPECT_TRUE(chains.trees[1].decorative);
  EXPECT_FALSE(chains.trees[1].grown);
  // A mine needs both a position and a waypoint; the second and third entries lack one each.
  ASSERT_EQ(chains.mines.size(), 1u);
  EXPECT_EQ(chains.mines[0].waypoint, "M");
  EXPECT_EQ(chains.forestEntrance, "In");
  EXPECT_EQ(chains.sawmillQueue.points, 10) << "a queue of no points keeps the default";
  EXPECT_EQ(chains.woodCutter.name, "WoodCutter");
  EXPECT_EQ(chains.chopEvery, 0.5f);
  // The reported paths use the index in the file, counted from zero, not the index in the kept
  // list.
  for (const char* bad : {"forest.trees[1]", "forest.trees[2]", "mines[1]", "mines[2]",
                          "sawmill.queue.points", "woodCutter.name", "woodCutter.chopEvery"})
    EXPECT_GE(w.Logs().Count(eng::LogLevel::Error, bad), 1) << bad << "\n" << w.Logs().Dump();
  // Readable JSON, but a list where an object is wanted.
  const WoodMetalChainTemplate broken = WoodMetalChainTemplate::Parse("[1, 2]", "broken.json");
  EXPECT_EQ(broken.forestEntrance, "Forest_EntranceWayPoint") << "every default kept";
  EXPECT_TRUE(broken.trees.empty());
}

}  // namespace
