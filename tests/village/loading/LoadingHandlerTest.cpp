// The bar that times the village's work: its length in each view and during
// the tutorial, and its runs.
#include "village/loading/LoadingHandler.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/scene/BuildCoreObjects.h"
#include "engine/testing/TestWorld.h"
#include "tests/village/tutorial/HandCartWatchFake.h"

namespace {

using S = GameStates;

// Times single runs of the loading bar in a small scene: a cart carrying the handler, the bar
// object below it and the fill image below that. A test gives the handler its speed and range,
// starts a run, steps simulated time and reads the fill, the visibility and the number of
// completions. The view comes from the core's game state, which together with the tutorial's watch
// decides how long a run lasts. The members initialise in declaration order, each using earlier
// ones, so they must not be reordered.
struct Bar {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  eng::SceneObject& cart = scene.CreateObject("Cart");
  eng::SceneObject& bar = scene.CreateObject("LoadingBar", &cart.GetTransform());
  eng::Image& fill = scene.CreateObject("Fill", &bar.GetTransform()).AddComponent<eng::Image>();
  // Sits on the cart and not on the bar it shows and hides, so hiding the bar does not deactivate
  // the handler.
  LoadingHandler& handler = cart.AddComponent<LoadingHandler>();
  int completions = 0;
  std::vector<bool> activeInHandler;

  explicit Bar(bool withObject = true, bool withImage = true) {
    // The references are set before the first frame, in which the handler starts up and hides its
    // bar. One that is left out stays unset for the whole test.
    if (withObject) handler._loadingObject = &bar;
    if (withImage) handler._fillImage = &fill;
    handler.OnUpdateFinished.Add([this] {
      ++completions;
      activeInHandler.push_back(handler.IsLoadingActive());
    });
    w.Frames(1);
    To(S::TYCOON);
    w.Logs().Clear();  // the core objects' own start-up messages
  }
  void To(S state) { core.states.ChangeState(state); }
};

// In the tycoon view the length is min + max - speed, not below 0: 2 + 10 - 5 = 7, and 2 + 10 - 15
// = -3 becomes 0. The map and tree views halve it, so 8 + 8 - 8 = 8 becomes 4.
TEST(LoadingBar, ItsLengthFollowsTheDataAndTheViewItStartsIn) {
  struct Case {
    double speed, min, max;
    S view;
    float seconds;
  };
  const Case cases[] = {
      {8, 8, 8, S::TYCOON, 8},   {8, 8, 8, S::MAP_VIEW, 4}, {8, 8, 8, S::TREE_VIEW, 4},
      {5, 2, 10, S::TYCOON, 7},  {2, 2, 10, S::TYCOON, 10}, {10, 2, 10, S::TYCOON, 2},
      {12, 2, 10, S::TYCOON, 0},  // faster than the row's best: below its base of 2
      {11, 2, 10, S::TYCOON, 1}, {15, 2, 10, S::TYCOON, 0},  // never below 0
      {0, 0, 0, S::TYCOON, 0},
  };
  Bar b;
  for (const Case& c : cases) {
    b.To(c.view);
    b.handler.SetData(c.speed, c.min, c.max);
    EXPECT_FLOAT_EQ(b.handler.GetLoadingDuration(), c.seconds) << c.speed << ", " << c.min << ", " << c.max;
  }
}

TEST(LoadingBar, EveryBarLastsFiveSecondsWhileThePlayerWatchesTheHandCart) {
  Bar b;
  HandCartWatchFake tutorial;
  b.handler.SetData(5, 2, 10);
  EXPECT_FLOAT_EQ(b.handler.GetLoadingDuration(), 7);
  tutorial.Watch(true);
  // The length is worked out when asked for, so changing the view needs no new SetData. The fixed
  // five seconds are not halved in the other views.
  for (S view : {S::TYCOON, S::MAP_VIEW, S::ADMINISTRATIVE_VIEW}) {
    b.To(view);
    EXPECT_FLOAT_EQ(b.handler.GetLoadingDuration(), 5);
  }
  tutorial.Watch(false);
  // The loop left the administrative view active, which halves as well: 7 / 2 = 3.5.
  EXPECT_FLOAT_EQ(b.handler.GetLoadingDuration(), 3.5f);
}

TEST(LoadingBar, ARunFillsHidesAndThenCompletesOnce) {
  Bar b;
  EXPECT_FALSE(b.bar.ActiveSelf()) << "the bar hides itself at start";
  EXPECT_FALSE(b.handler.IsLoadingActive());
  b.handler.SetData(8, 8, 8);
  b.handler.ActivateProduction();
  EXPECT_TRUE(b.handler.IsLoadingActive());
  EXPECT_EQ(b.fill.FillAmount(), 0);
  b.w.Seconds(4);
  EXPECT_NEAR(b.fill.FillAmount(), 0.5f, 0.01f) << "a linear fill";

  // A later change of view or data leaves the running bar as it is.
  b.To(S::MAP_VIEW);
  b.handler.SetData(0, 1, 1);
  b.w.Seconds(3.9);
  EXPECT_EQ(b.completions, 0);
  EXPECT_TRUE(b.handler.IsLoadingActive());
  b.w.Seconds(0.2);
  EXPECT_EQ(b.completions, 1);
  EXPECT_EQ(b.activeInHandler, std::vector<bool>{false}) << "hidden before the owners hear of it";
  EXPECT_FALSE(b.bar.ActiveSelf());
  EXPECT_EQ(b.fill.FillAmount(), 1);
  b.w.Seconds(10);
  EXPECT_EQ(b.completions, 1);
}

TEST(LoadingBar, StartingARunningBarRestartsItFromZero) {
  Bar b;
  b.handler.SetData(8, 8, 8);
  b.handler.ActivateProduction();
  // The first run has 2 s left here, exactly the length of the new one. Had it survived the
  // restart, both would finish by the check at 2.1 s and the count would be 2.
  b.w.Seconds(6);
  b.handler.SetData(2, 2, 2);  // the fresh run takes the new length
  b.handler.ActivateProduction();
  EXPECT_EQ(b.fill.FillAmount(), 0);
  b.w.Seconds(1.9);
  EXPECT_EQ(b.completions, 0);
  b.w.Seconds(0.2);
  EXPECT_EQ(b.completions, 1);
  b.w.Seconds(10);
  EXPECT_EQ(b.completions, 1) << "the first run was dropped";
}

TEST(LoadingBar, HidingTheBarLeavesItsRunGoing) {
  Bar b;
  b.handler.SetData(2, 2, 2);
  b.handler.ActivateProduction();
  b.w.Seconds(1);
  b.handler.ActivateLoadingBar(false);
  EXPECT_FALSE(b.handler.IsLoadingActive());
  // 2.1 s after the start of a 2 s run, so the completion arrives although the bar was hidden
  // halfway.
  b.w.Seconds(1.1);
  EXPECT_EQ(b.completions, 1);
}

TEST(LoadingBar, ABarMissingItsObjectOrImageNeverRuns) {
  for (const auto& [object, image] :
       {std::pair{false, true}, std::pair{true, false}, std::pair{false, false}}) {
    Bar b(object, image);
    b.handler.SetData(1, 1, 1);
    b.handler.ActivateProduction();
    EXPECT_FALSE(b.handler.IsLoadingActive());
    // Well past the 1 s length, so a run that had started unseen would have completed. The error
    // count covers only this test's own steps, as the constructor cleared the log.
    b.w.Seconds(5);
    EXPECT_EQ(b.completions, 0) << object << image;
    EXPECT_EQ(b.w.Logs().Count(eng::LogLevel::Error), 0) << b.w.Logs().Dump();
  }
}

TEST(LoadingBar, AnInactiveBarParentMeansNoRunIsShowing) {
  Bar b;
  b.handler.SetData(3, 3, 3);
  b.handler.ActivateProduction();
  // Only the parent is switched off; the bar's own active flag is not touched by the test.
  b.cart.SetActive(false);
  EXPECT_FALSE(b.handler.IsLoadingActive()) << "shown only while active in the hierarchy";
}

}  // namespace
