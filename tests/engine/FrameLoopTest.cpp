/*
 * Drives the engine's frame loop through a TestWorld and checks the order of its steps, the fixed
 * step, scaled and real time, process statics, restarts and per-stage systems. Frames() advances
 * by 1/64 s a frame unless told otherwise, a fraction that adds up exactly in binary. Components
 * and systems record what reached them, and each test compares that record after a known number of
 * frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/MainThreadQueue.h"
#include "engine/core/ProcessStatic.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/time/WallClock.h"
#include "engine/tween/Tw.h"
#include "engine/tween/TweenEngine.h"

namespace {

using eng::testing::TestWorld;
using Journal = std::vector<std::string>;

eng::ProcessStatic<Journal*> journal{nullptr};  // set by the test that uses it

// Keeps only what happens in frame 2. Frame 1 settles the scene, and the null check lets the other
// tests run without a journal.
void Note(const std::string& s) {
  if (*journal && eng::Time::FrameCount() == 2) (*journal)->push_back(s);
}

struct Probe : eng::Component {
  eng::Ref<eng::SceneObject> victim;
  void OnStart() override { Note("start"); }
  void OnFixedUpdate() override { Note("fixed"); }
  void OnUpdate() override { Note("update"); }
  void OnLateUpdate() override {
    Note("late");
    if (eng::Time::FrameCount() == 2 && victim) eng::Destroy(*victim);
  }
};

struct Victim : eng::Component {
  void OnDestroy() override { Note("destroy"); }
};

// A note outside frame 2 is dropped, so the wait has to begin as soon as the routine is started,
// between frames 1 and 2, for "routine" to be recorded.
eng::Routine NoteNextFrame() {
  co_await eng::NextFrame();
  Note("routine");
}

TEST(FrameLoop, StepsRunInTheDocumentedOrder) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  journal = &j;
  eng::Engine& e = w.Engine();
  e.Scenes().Register("Next", [](eng::Scene&) { Note("switch"); });
  w.NewScene();
  w.Frames(1);

  e.AddSystem(eng::FrameStage::Physics, [] { Note("physics"); });
  e.AddSystem(eng::FrameStage::Input, [] { Note("input"); });
  e.AddSystem(eng::FrameStage::Animation, [] { Note("anim"); });
  auto& probeObj = e.Scenes().ActiveScene().CreateObject("Probe");
  auto& probe = probeObj.AddComponent<Probe>();
  auto& victimObj = e.Scenes().ActiveScene().CreateObject("Victim");
  victimObj.AddComponent<Victim>();
  probe.victim = victimObj;
  // The switch to "Next" comes near the start of frame 2, before any component callback. Without
  // this both objects would go with the old scene, and their notes would be lacking.
  eng::DontDestroyOnLoad(probeObj);
  eng::DontDestroyOnLoad(victimObj);
  e.MainThread().Post([] { Note("queue"); });
  e.Scenes().LoadSceneAsync("Next");
  e.Tweens().DelayedCall(
      0, [] { Note("tween"); }, eng::TimeMode::Scaled);
  e.Routines().Start(NoteNextFrame());

  w.Frames(1);
  // The frame count still reads 2, so notes from the teardown would pass the filter if the pointer
  // stayed set.
  journal = nullptr;
  EXPECT_EQ(j, (Journal{"queue", "switch", "start", "fixed", "physics", "input", "update", "tween", "routine",
                        "anim", "late", "destroy"}));
}

TEST(FrameLoop, FixedStepRunsTheRightNumberOfTimes) {
  TestWorld w;
  struct Counter : eng::Component {
    int n = 0;
    float dt = 0;
    void OnFixedUpdate() override {
      ++n;
      dt = eng::Time::DeltaTime();
    }
  };
  auto& c = w.NewScene().CreateObject("C").AddComponent<Counter>();
  EXPECT_FLOAT_EQ(eng::Time::FixedDeltaTime(), 0.02f);
  struct Case {
    int frames;
    int fixedSteps;
  };
  // Cumulative: 1/64 s frames against a 0.02 s fixed step.
  for (Case k : {Case{1, 0}, Case{2, 1}, Case{3, 2}, Case{64, 50}, Case{128, 100}, Case{640, 500}}) {
    // The case gives a total, so only the difference is run. One frame is 0.015625 s, below 0.02,
    // so no step; two make 0.03125 s, one step; three make 0.046875 s, two steps. The 640 frames
    // make 10 s and exactly 500 steps, which shows that no time is lost on the way.
    w.Frames(k.frames - static_cast<int>(eng::Time::FrameCount()));
    EXPECT_EQ(c.n, k.fixedSteps) << "after " << k.frames << " frames";
  }
  EXPECT_FLOAT_EQ(c.dt, 0.02f) << "frame time reads the fixed step inside fixed steps";
}

// Starts the same half-second wait four ways, as routine and as tween call, each on scaled and on
// real time.
struct Waits : eng::Component {
  bool scaledDone = false, realDone = false, scaledCall = false, realCall = false;
  int fixed = 0;
  eng::Routine Scaled() {
    co_await eng::WaitSeconds(0.5);
    scaledDone = true;
  }
  eng::Routine Real() {
    co_await eng::WaitRealSeconds(0.5);
    realDone = true;
  }
  void OnStart() override {
    StartRoutine(Scaled());
    StartRoutine(Real());
    eng::tw::After(
        *this, 0.5f, [this] { scaledCall = true; }, eng::TimeMode::Scaled);
    eng::tw::After(
        *this, 0.5f, [this] { realCall = true; }, eng::TimeMode::Unscaled);
  }
  void OnFixedUpdate() override { ++fixed; }
};

TEST(FrameLoop, TimeScaleZeroStopsFixedStepsAndScaledWaitsOnly) {
  TestWorld w;
  eng::Time::SetTimeScale(0);
  auto& c = w.NewScene().CreateObject("W").AddComponent<Waits>();
  w.Seconds(2);
  EXPECT_EQ(c.fixed, 0);
  EXPECT_FALSE(c.scaledDone);
  EXPECT_FALSE(c.scaledCall);
  EXPECT_TRUE(c.realDone);
  EXPECT_TRUE(c.realCall);
  EXPECT_EQ(eng::Time::Now(), 0.0);
  // The scaled clock stood at 0 for the two seconds, so the scaled waits still have their full 0.5
  // s to go.
  eng::Time::SetTimeScale(1);
  w.Seconds(0.5);
  EXPECT_TRUE(c.scaledDone);
  EXPECT_TRUE(c.scaledCall);
}

TEST(FrameLoop, ClockClampsLongFramesAndTimeScale) {
  TestWorld w;
  // A frame of 2 s counts as a third of a second only. The time scale is held between 0 and 100 in
  // the same way.
  w.Frames(1, 2.0f);
  EXPECT_FLOAT_EQ(eng::Time::UnscaledDeltaTime(), 1.0f / 3);
  eng::Time::SetTimeScale(250);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 100);
  eng::Time::SetTimeScale(-1);
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 0);
}

struct Statics {
  static inline eng::ProcessStatic<int> launches{0};
  static inline eng::ProcessStatic<std::string> slot{"none"};
};

TEST(FrameLoop, EveryTestWorldStartsFromInitialStatics) {
  eng::InstanceId firstId = 0;
  {
    TestWorld w;
    Statics::launches = 7;
    *Statics::slot = "dev-2";
    firstId = w.NewScene().CreateObject("A").Id();
    eng::Time::SetTimeScale(0.5f);
  }
  // The first world is gone by now. Creating the next one puts the statics, the instance ids and
  // the time scale back to their initial values.
  TestWorld w;
  EXPECT_EQ(Statics::launches.Get(), 0);
  EXPECT_EQ(Statics::slot.Get(), "none");
  EXPECT_EQ(w.NewScene().CreateObject("A").Id(), firstId) << "instance ids start over";
  EXPECT_FLOAT_EQ(eng::Time::TimeScale(), 1.0f);
  EXPECT_EQ(&eng::Engine::Current(), &w.Engine());
}

TEST(FrameLoop, RestartKeepsDataFolderAndMovesWallClock) {
  TestWorld w;
  w.Engine().Prefs().SetInt("launches", 3);
  auto before = w.Engine().Wall().UtcNow();
  w.Restart(3600);
  EXPECT_EQ(w.Engine().Prefs().GetInt("launches"), 3);
  // A tick is 100 ns, so dividing by 1e7 gives seconds.
  EXPECT_NEAR(static_cast<double>(w.Engine().Wall().UtcNow().Ticks() - before.Ticks()) / 1e7, 3600.0, 1e-3);
  EXPECT_TRUE(w.DataFileExists(eng::KeyValueStore::DefaultFileName));
}

TEST(FrameLoop, SystemsCanBeRemovedAndThrowingOnesAreLogged) {
  TestWorld w;
  int calls = 0;
  int id = w.Engine().AddSystem(eng::FrameStage::Input, [&] { ++calls; });
  w.Engine().AddSystem(eng::FrameStage::Animation, [] { throw std::runtime_error("bad system"); });
  w.Frames(2);
  w.Engine().RemoveSystem(id);
  w.Frames(2);
  EXPECT_EQ(calls, 2);
  // The counter ran in the two frames before its removal. The throwing system stays registered and
  // is logged in all four frames, without ending the loop.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Exception, "bad system"), 4);
}

}  // namespace
