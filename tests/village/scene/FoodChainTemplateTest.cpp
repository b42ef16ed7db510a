// The food chain file: the shipped one, and entries that cannot be read.
#include "village/scene/FoodChainTemplate.h"

#include <gtest/gtest.h>

#include "engine/testing/TestWorld.h"

namespace {

// The shipped chain must load without errors and keep the sizes and worker order the tests name.
// The second test parses one text with a bad entry in each of several lists, then checks that the
// good neighbours survive and that each error names the bad entry by its place in the file.
TEST(FoodChainTemplate, TheShippedChainHasItsSlotsQueuesAndThreeFarmWorkers) {
  eng::testing::TestWorld w;
  const FoodChainTemplate chain = FoodChainTemplate::Load(FoodChainTemplate::ShippedFile());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
  EXPECT_GE(chain.cropSlots.size(), 2u);
  EXPECT_FALSE(chain.chickens.empty());
  for (const QueueLayout* q : {&chain.windmillQueue, &chain.cookhouseQueue, &chain.foodPostQueue}) {
    EXPECT_EQ(q->points, 10);
    EXPECT_EQ(q->spacing, 2);
  }
  ASSERT_EQ(chain.workers.size(), 3u);
  EXPECT_EQ(chain.workers[1].kind, "Rancher");
  EXPECT_EQ(chain.workers[2].layer, 2);
}

TEST(FoodChainTemplate, AnEntryThatCannotBeReadIsReportedAndSkipped) {
  eng::testing::TestWorld w;
  const FoodChainTemplate chain = FoodChainTemplate::Parse(R"({
    "farm": {"workerPoint": "P", "cropSlots": [[1, 0, 2], "field", [3, 0, 4]],
             "chickens": [{"at": [0, 0, 0], "range": [6, 4]}, {"range": [1, 1]}]},
    "queues": {"windmill": {"points": 0}},
    "workers": [{"name": "Farmer", "kind": "Farmer"}, {"name": "Miller", "kind": "Miller"}]
  })",
                                                           "test.json");
  // The text in the middle is dropped and the list closes up: [3, 0, 4] is third in the file but
  // has index 1 here, while the error still speaks of cropSlots[1], the file's own index.
  ASSERT_EQ(chain.cropSlots.size(), 2u);
  EXPECT_EQ(chain.cropSlots[1], (eng::Vec3{3, 0, 4}));
  // The second chicken has a range but no place to stand, so only the first is kept.
  ASSERT_EQ(chain.chickens.size(), 1u);
  EXPECT_EQ(chain.chickens[0].rangeX, 6);
  EXPECT_EQ(chain.windmillQueue.points, 10) << "a queue of no points keeps the default";
  ASSERT_EQ(chain.workers.size(), 1u);
  EXPECT_GE(w.Logs().Count(eng::LogLevel::Error, "cropSlots[1]"), 1) << w.Logs().Dump();
  EXPECT_GE(w.Logs().Count(eng::LogLevel::Error, "chickens[1]"), 1);
  EXPECT_GE(w.Logs().Count(eng::LogLevel::Error, "workers[1]"), 1);
  // A document that is no object still yields a usable template, with the defaults in place.
  const FoodChainTemplate broken = FoodChainTemplate::Parse("[1, 2]", "broken.json");
  EXPECT_EQ(broken.farmWorkerPoint, "Farm_WorkerPoint") << "every default kept";
}

}  // namespace
