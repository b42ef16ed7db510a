/*
 * Checks on which frame coroutines resume and when they are destroyed. Components start routines
 * from OnStart in the first frame, and the test steps a TestWorld, then reads counters the
 * routines left in the component. The default step is 1/64 s, and time already equals one step in
 * frame 1, so expected frames are the wait in steps plus one. Later tests cover nesting, joining,
 * exceptions, and owners that go away while a routine is suspended.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"
#include "engine/tween/TweenEngine.h"

namespace {

using eng::testing::TestWorld;

struct Timed : eng::Component {
  double seconds = 10;
  double startedAt = -1, firedAt = -1;
  long firedFrame = -1;
  eng::Routine Wait() {
    startedAt = eng::Time::Now();
    co_await eng::WaitSeconds(seconds);
    firedAt = eng::Time::Now();
    firedFrame = eng::Time::FrameCount();
  }
  void OnStart() override { StartRoutine(Wait()); }
};

TEST(Routine, ScaledWaitFiresInFirstFrameReachingItsTarget) {
  struct Case {
    float dt;
    double seconds;
    long frame;  // frame that reaches t + seconds
  };
  // A wait of 10 s at 1/64 takes 640 steps from frame 1, giving 641; 0.6 s at 1/60 takes 36,
  // giving 37.
  for (Case k :
       {Case{1.0f / 64, 10, 641}, Case{0.1f, 10, 101}, Case{1.0f / 60, 0.6, 37}, Case{0.25f, 1, 5}}) {
    TestWorld w;
    auto& c = w.NewScene().CreateObject("T").AddComponent<Timed>();
    c.seconds = k.seconds;
    // Three spare frames let a late wake-up show as a wrong frame number instead of as a routine
    // that did not fire.
    w.Frames(static_cast<int>(k.frame) + 3, k.dt);
    EXPECT_EQ(c.firedFrame, k.frame) << "dt " << k.dt;
    EXPECT_GE(c.firedAt, c.startedAt + k.seconds - 1e-6);
    // One step earlier the target was not yet reached. The 1e-6 allows for rounding in steps such
    // as 0.1 that have no exact binary form.
    EXPECT_LT(c.firedAt - k.dt, c.startedAt + k.seconds - 1e-6) << "not a frame late";
  }
}

TEST(Routine, WorkCreatedInFrameNFirstAdvancesInFrameNPlusOne) {
  TestWorld w;
  struct Maker : eng::Component {
    long callFrame = -1, routineFrame = -1, made = -1;
    eng::Routine Next() {
      co_await eng::NextFrame();
      routineFrame = eng::Time::FrameCount();
    }
    void OnUpdate() override {
      // Limits the work to frame 3, so later updates cannot overwrite the recorded frames.
      if (eng::Time::FrameCount() != 3) return;
      made = eng::Time::FrameCount();
      // A delayed call of the current frame's duration: exactly one frame later.
      eng::tw::After(
          *this, eng::Time::DeltaTime(), [this] { callFrame = eng::Time::FrameCount(); },
          eng::TimeMode::Scaled);
      StartRoutine(Next());
    }
  };
  auto& m = w.NewScene().CreateObject("M").AddComponent<Maker>();
  w.Frames(6);
  EXPECT_EQ(m.made, 3);
  EXPECT_EQ(m.callFrame, 4);
  EXPECT_EQ(m.routineFrame, 4);
}

struct Poller : eng::Component {
  int untilCalls = 0, whileCalls = 0;
  bool untilDone = false, whileDone = false;
  eng::Routine Until() {
    // The predicate counts its own calls, so the counter shows how often the scheduler polls. This
    // one succeeds on the third poll.
    co_await eng::WaitUntil([this] { return ++untilCalls == 3; });
    untilDone = true;
  }
  eng::Routine While() {
    // The first poll gives 1 < 2 and keeps waiting; the second gives 2 < 2, which is false and
    // ends the wait.
    co_await eng::WaitWhile([this] { return ++whileCalls < 2; });
    whileDone = true;
  }
  void OnStart() override {
    StartRoutine(Until());
    StartRoutine(While());
  }
};

TEST(Routine, WaitUntilAndWaitWhilePollOncePerFrame) {
  TestWorld w;
  auto& p = w.NewScene().CreateObject("P").AddComponent<Poller>();
  w.Frames(1);  // started: no poll yet
  EXPECT_EQ(p.untilCalls, 0);
  w.Frames(1);
  EXPECT_EQ(p.untilCalls, 1);
  EXPECT_EQ(p.whileCalls, 1);
  w.Frames(1);
  EXPECT_TRUE(p.whileDone);
  EXPECT_FALSE(p.untilDone);
  // More frames than needed are run to show that polling stops once a wait is over: the counts
  // stay at 3 and 2.
  w.Frames(5);
  EXPECT_TRUE(p.untilDone);
  EXPECT_EQ(p.untilCalls, 3);
  EXPECT_EQ(p.whileCalls, 2);
}

struct Nest : eng::Component {
  int childSteps = 0;
  bool parentAfterChild = false;
  // Its use count tells whether the child coroutine's frame still exists: 2 while the child holds
  // a copy, 1 once that frame is destroyed.
  std::shared_ptr<int> alive = std::make_shared<int>(0);
  eng::RoutineHandle handle;
  eng::Routine Child() {
    std::shared_ptr<int> hold = alive;  // released when the child's frame goes
    for (int i = 0; i < 3; ++i) {
      co_await eng::NextFrame();
      ++childSteps;
    }
  }
  eng::Routine Parent() {
    co_await Child();
    parentAfterChild = true;
  }
  void OnStart() override { handle = StartRoutine(Parent()); }
};

TEST(Routine, NestedRoutineRunsInsideItsParent) {
  TestWorld w;
  auto& n = w.NewScene().CreateObject("N").AddComponent<Nest>();
  // Frame 1 starts the child and suspends it at its first wait, so frames 2 and 3 give two steps.
  w.Frames(3);
  EXPECT_EQ(n.childSteps, 2);
  EXPECT_FALSE(n.parentAfterChild);
  w.Frames(1);
  EXPECT_EQ(n.childSteps, 3);
  // The child finishes and the parent continues within the same frame 4; a nested await costs no
  // extra frame.
  EXPECT_TRUE(n.parentAfterChild);
  EXPECT_TRUE(n.handle.IsDone());
}

TEST(Routine, NestedRoutineStopsWithItsParent) {
  TestWorld w;
  auto& n = w.NewScene().CreateObject("N").AddComponent<Nest>();
  w.Frames(2);
  EXPECT_EQ(n.alive.use_count(), 2) << "the child holds its share while suspended";
  // Stopping takes effect inside the call, with no frame needed: the handle is the parent's, yet
  // the child's locals are released too.
  n.StopRoutine(n.handle);
  EXPECT_EQ(n.alive.use_count(), 1) << "stopping the parent destroyed the child";
  w.Frames(5);
  EXPECT_EQ(n.childSteps, 1);
  EXPECT_FALSE(n.parentAfterChild);
}

struct Chain : eng::Component {
  eng::RoutineHandle other;
  long joinedFrame = -1;
  eng::Routine Slow() { co_await eng::WaitSeconds(0.25); }
  eng::Routine Join() {
    co_await other;
    joinedFrame = eng::Time::FrameCount();
  }
  void OnStart() override {
    // The handle has to be stored before Join starts, because Join awaits it as its first action.
    other = StartRoutine(Slow());
    StartRoutine(Join());
  }
};

TEST(Routine, AwaitingAHandleWaitsForThatRoutine) {
  TestWorld w;
  auto& c = w.NewScene().CreateObject("C").AddComponent<Chain>();
  w.Frames(20);
  // Slow ends in frame 17 (1/64 + 0.25 reached); the join sees it the frame after at the latest.
  EXPECT_GE(c.joinedFrame, 17);
  EXPECT_LE(c.joinedFrame, 18);
}

struct Faulty : eng::Component {
  bool after = false;
  eng::Routine Body() {
    co_await eng::NextFrame();
    // Thrown after a wait, so it escapes while the scheduler is resuming the routine and not
    // inside the StartRoutine call.
    throw std::runtime_error("routine failed");
    after = true;
  }
  void OnStart() override { StartRoutine(Body()); }
};

TEST(Routine, EscapingExceptionEndsRoutineWithLoggedException) {
  TestWorld w;
  auto& f = w.NewScene().CreateObject("F").AddComponent<Faulty>();
  w.Frames(3);
  EXPECT_FALSE(f.after);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Exception, "routine failed"));
  EXPECT_EQ(w.Engine().Routines().Count(), 0u);
}

TEST(Routine, DestroyingTheOwnerStopsItsRoutinesAtFrameEnd) {
  TestWorld w;
  auto& n = w.NewScene().CreateObject("N").AddComponent<Nest>();
  // A weak pointer outlives the component without keeping the value alive. It expires once both
  // the component's member and the child's copy are gone.
  std::weak_ptr<int> probe = n.alive;
  w.Frames(2);
  // Destruction is carried out at the end of the next frame stepped below, after which n refers to
  // a destroyed component and must not be read.
  eng::Destroy(n.Owner());
  w.Frames(1);
  EXPECT_EQ(w.Engine().Routines().Count(), 0u);
  EXPECT_TRUE(probe.expired());
}

TEST(Routine, StartOnInactiveObjectIsRefusedWithError) {
  TestWorld w;
  auto& o = w.NewScene().CreateObject("Off");
  auto& n = o.AddComponent<Nest>();
  w.Frames(1);
  o.SetActive(false);
  // A refused start returns an empty handle, which converts to false, and reports the reason
  // through the log.
  EXPECT_FALSE(n.StartRoutine(n.Parent()));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Error, "inactive"));
}

}  // namespace

namespace {

struct SelfUnloader : eng::Component {
  // Points to a local of the test, because the component itself is gone once the unload completes
  // and its fields can no longer be checked.
  bool* reachedEnd = nullptr;
  int steps = 0;
  eng::Routine Body() {
    co_await eng::NextFrame();
    // Unloads the scene that owns this very routine while it is running. The body continues to its
    // next wait, and is not resumed after it.
    eng::Engine::Current().Scenes().UnloadScene(Owner().OwnerScene());
    ++steps;  // the owner is torn down but its memory lasts until the frame ends
    *reachedEnd = true;
    co_await eng::NextFrame();
    ++steps;
  }
  void OnStart() override { StartRoutine(Body()); }
};

TEST(Routine, RoutineThatUnloadsItsOwnSceneEndsAtItsNextWait) {
  bool reachedEnd = false;
  TestWorld w;
  auto& c = w.NewScene().CreateObject("U").AddComponent<SelfUnloader>();
  // Must be set before frames run, since the routine writes through it. The target is declared
  // ahead of the world and so outlives it.
  c.reachedEnd = &reachedEnd;
  // Frame 1 starts the routine, frame 2 unloads the scene and sets the flag, and the remaining
  // frames would expose a wrong resume.
  w.Frames(4);
  EXPECT_TRUE(reachedEnd);
  EXPECT_EQ(w.Engine().Routines().Count(), 0u);
}

}  // namespace
