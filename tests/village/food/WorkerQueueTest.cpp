// The worker queues of the game scene's village: joining, waiting, moving up
// and who may start, at the windmill and at the cookhouse, and a full queue.
#include <gtest/gtest.h>

#include <string>

#include "engine/animation/Animator.h"
#include "tests/village/food/FoodChainFixture.h"

namespace {

using village_test::FoodChainTest;

// Drives the worker queues directly through their join and leave events, without the farm work
// that would normally bring a worker there. Prepare takes the hired workers out of the hall's
// hands and puts them near the queue under test; the tests then raise events, let time pass and
// compare worker positions with the queue's points. The chain has to be built first with three
// farmers, or Prepare stops on its count.
class WorkerQueue : public FoodChainTest {
 protected:
  // In the village view (a worker's bar lasts 3 s there), three hired
  // workers kept out of the town hall's dispatch, standing a few units from
  // the queue's head.
  void Prepare(WorkerQueueGenerator& queue) {
    // Emptied before the village view opens, so the hall has nobody left to send out while the
    // test places them.
    Hall().SpawnQueue.clear();
    ToVillage();
    workers = Workers();
    ASSERT_EQ(workers.size(), 3u);
    // The three start on one and the same spot, so the order in which they join decides their
    // places.
    for (Worker* w : workers) w->GetTransform().SetPosition(Point(queue, 0) + eng::Vec3{0, 0, 6});
  }
  static eng::Vec3 Point(WorkerQueueGenerator& queue, int i) {
    return queue._queueWorkers.at(static_cast<std::size_t>(i)).Point->Position();
  }
  static bool At(const Worker& w, WorkerQueueGenerator& queue, int i) {
    // The tolerance is tiny on purpose: a worker still walking towards the point does not count as
    // being there.
    return eng::Vec3::Distance(w.GetTransform().Position(), Point(queue, i)) < 0.01f;
  }
  static bool Working(const Worker& w) { return w.LoadingHandler->IsLoadingActive(); }
  static std::string LastPlayed(const Worker& w) {
    const auto& history = w.AnimationController->_animator->History();
    // Searched from the newest call backwards, so the first Play found is the latest one; without
    // a Play the result is an empty string.
    for (auto it = history.rbegin(); it != history.rend(); ++it)
      if (it->what == "Play") return it->name;
    return {};
  }
  std::vector<Worker*> workers;
};

TEST_F(WorkerQueue, TheRowIsTenPointsTwoApartAndEveryWorkerQueueStartsEmpty) {
  BuildChain(0);
  for (WorkerQueueGenerator* queue :
       std::initializer_list<WorkerQueueGenerator*>{&MillQueue(), &KitchenQueue(), &PostQueue()}) {
    ASSERT_EQ(queue->_queueWorkers.size(), 10u);
    for (int i = 0; i < 10; ++i) {
      EXPECT_EQ(queue->_queueWorkers[static_cast<std::size_t>(i)].Index, i);
      // Measured from the head, so an uneven gap shows up too: point 3 lies 6 units away and point
      // 9 lies 18.
      EXPECT_NEAR(eng::Vec3::Distance(Point(*queue, i), Point(*queue, 0)), 2.0f * static_cast<float>(i),
                  1e-3f);
    }
    EXPECT_EQ(queue->GetQueueWorkersWorkerCount(), 0);
  }
  EXPECT_EQ(Kitchen()._queueManager.Get(), &KitchenQueue());
  EXPECT_EQ(Mill()._queueManager.Get(), &MillQueue());
}

TEST_F(WorkerQueue, ALoneWorkerStartsOnArrivalAndTheNextWaitsAtTheSecondPoint) {
  BuildChain(3);
  WindmillQueueManager& queue = MillQueue();
  Prepare(queue);
  queue.AddWorkerToQueue.Raise(workers[0]);
  w_.Seconds(2);
  EXPECT_TRUE(At(*workers[0], queue, 0));
  EXPECT_TRUE(Working(*workers[0])) << "grinding on arrival";
  queue.AddWorkerToQueue.Raise(workers[1]);
  // Enough time to walk to the second point, so a missing bar means waiting and not a late
  // arrival.
  w_.Seconds(2);
  EXPECT_TRUE(At(*workers[1], queue, 1));
  EXPECT_FALSE(Working(*workers[1]));
  EXPECT_EQ(LastPlayed(*workers[1]), "IdleCarrying");
  EXPECT_EQ(queue.GetQueueWorkersWorkerCount(), 2);
}

class HeadLeaving : public WorkerQueue, public ::testing::WithParamInterface<bool> {};

TEST_P(HeadLeaving, TheOthersMoveUpAndTheNewHeadStartsOnlyIfItsQueueAgrees) {
  const bool ground = GetParam();  // the new head has been through the windmill already
  BuildChain(3);
  WindmillQueueManager& queue = MillQueue();
  Prepare(queue);
  for (Worker* w : workers) {
    queue.AddWorkerToQueue.Raise(w);
    w_.Seconds(1);
  }
  w_.Seconds(2);
  // Set while this worker is still second, so the flag is in place when the head leaves and the
  // queue decides whether the new head may start.
  workers[1]->WindmillState.IsGrinding = ground;
  queue.RemoveWorkerToQueue.Raise(workers[0]);
  w_.Seconds(2);
  EXPECT_TRUE(At(*workers[1], queue, 0));
  EXPECT_TRUE(At(*workers[2], queue, 1));
  // Both outcomes are covered: false starts the grinding bar, true leaves the worker standing at
  // the head without one.
  EXPECT_EQ(Working(*workers[1]), !ground);
  EXPECT_FALSE(Working(*workers[2]));
  EXPECT_FALSE(queue.Contains(*workers[0]));
}

INSTANTIATE_TEST_SUITE_P(GroundOrNot, HeadLeaving, ::testing::Bool());

TEST_F(WorkerQueue, AtTheCookhouseNobodyMovesUpWhileItsBarRunsAndAllDoWhenItEnds) {
  BuildChain(3);
  CookHouseQueueManager& queue = KitchenQueue();
  Prepare(queue);
  for (Worker* w : workers) {
    // Marks the worker as having flour, which it needs to start cooking once it is at the head.
    w->WindmillState.IsGrinding = true;
    queue.AddWorkerToQueue.Raise(w);
    w_.Seconds(1);
  }
  w_.Seconds(2);
  ASSERT_TRUE(At(*workers[2], queue, 2));
  LoadingHandler& bar = *Kitchen().LoadingHandler();
  // Started before the head leaves, so the removal meets a running bar and the others have to hold
  // their places.
  bar.ActivateProduction();
  queue.RemoveWorkerToQueue.Raise(workers[0]);
  w_.Seconds(1);
  EXPECT_TRUE(At(*workers[1], queue, 1)) << "standing while the cookhouse cooks";
  EXPECT_TRUE(At(*workers[2], queue, 2));
  // Record and position part here: worker 1 already owns record 0 while it still stands at point
  // 1.
  EXPECT_EQ(queue._queueWorkers[0].Worker.Get(), workers[1]) << "the records close up";
  while (bar.IsLoadingActive()) w_.Frames(1);
  w_.Seconds(1);
  EXPECT_TRUE(At(*workers[1], queue, 0));
  EXPECT_TRUE(At(*workers[2], queue, 1));
  EXPECT_TRUE(Working(*workers[1])) << "it carries flour and the cookhouse is Unlocked";
  EXPECT_FALSE(Working(*workers[2]));
}

TEST_F(WorkerQueue, AWorkerFindingEveryPointTakenJoinsWithinASecondOfOneFreeing) {
  BuildChain(3);
  eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
  eng::SceneObject& o = scene.CreateObject("ShortQueue");
  o.GetTransform().SetPosition(Point(MillQueue(), 0) + eng::Vec3{0, 0, 20});
  auto& queue = o.AddComponent<WorkerQueueGenerator>();
  // Set before GenerateQueue so the queue gets a single point and one worker is enough to fill it.
  queue.objectCount = 1;
  queue.GenerateQueue();
  w_.Frames(1);
  // Called only now because it places the workers relative to point 0, which exists once the queue
  // is generated.
  Prepare(queue);
  workers[0]->JoinQueue(queue);
  workers[1]->JoinQueue(queue);
  EXPECT_TRUE(queue.Contains(*workers[0]));
  EXPECT_FALSE(queue.Contains(*workers[1])) << "the queue is full";
  // Several seconds of waiting must not let the worker in while the point stays taken.
  w_.Seconds(3);
  EXPECT_FALSE(queue.Contains(*workers[1]));
  queue.RemoveWorkerToQueue.Raise(workers[0]);
  // Slightly more than one second, so a retry made once a second falls within the wait wherever it
  // stood when the point came free.
  w_.Seconds(1.05f);
  EXPECT_TRUE(queue.Contains(*workers[1]));
  w_.Seconds(2);
  EXPECT_TRUE(At(*workers[1], queue, 0));
}

}  // namespace
