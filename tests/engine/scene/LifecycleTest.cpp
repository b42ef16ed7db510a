/*
 * Small scenes are built inside a TestWorld, stepped by whole frames and then checked, in many of
 * the tests by comparing the journal of hooks with an exact sequence. NewScene leaves a build
 * scope open, so components added straight after it get no hooks until the first Frames call
 * closes that scope. Once it is closed, adding, enabling and activating run their hooks inside the
 * call, while OnStart waits for a frame's start pass. The later tests cover destruction at the end
 * of a frame, exceptions thrown from hooks, templates, quitting and delayed calls.
 */
#include <gtest/gtest.h>

#include "engine/core/Ref.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"
#include "tests/engine/scene/Recorder.h"

namespace {

using eng::testing::TestWorld;
using scenetest::Journal;
using scenetest::Recorder;
using scenetest::Ticker;

template <class T = Recorder>
T& Add(eng::SceneObject& o, Journal& j, std::string label) {
  // Journal and label go through the constructor because OnCreate may run before AddComponent
  // returns; set afterwards, they would come too late for that entry.
  return o.AddComponent<T>(&j, std::move(label));
}

TEST(Lifecycle, BuildScopeDefersCreationThenStartsInExecutionOrder) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& a = s.CreateObject("A");
  Add(a, j, "a1");
  auto& b = s.CreateObject("B");
  Add(b, j, "b1");
  Add<scenetest::EarlyRecorder>(b, j, "early");
  auto& off = s.CreateObject("Off");
  off.SetActive(false);
  Add(off, j, "off");
  auto& disabled = Add(a, j, "disabled");
  // Being disabled holds back OnEnable and OnStart but not OnCreate, while the inactive object
  // "Off" gets no hook at all.
  disabled.SetEnabled(false);
  EXPECT_TRUE(j.empty()) << "no hook runs inside a build scope";
  w.Frames(1);
  // Creation follows the order in which components were added, across objects: "disabled" sits on
  // A but was added last, so it is created last. Each OnEnable comes right after its own OnCreate.
  // Starts form a separate pass sorted by ExecutionOrder, so "early" with -100 overtakes a1 and
  // b1.
  Journal want{"a1.OnCreate",    "a1.OnEnable",       "b1.OnCreate",   "b1.OnEnable", "early.OnCreate",
               "early.OnEnable", "disabled.OnCreate", "early.OnStart", "a1.OnStart",  "b1.OnStart"};
  EXPECT_EQ(j, want);
}

TEST(Lifecycle, ComponentEnabledAfterStartPassStartsNextFrame) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& o = s.CreateObject("O");
  auto& late = Add(o, j, "late");
  late.SetEnabled(false);
  // Enabled from a per-frame step of frame 1, after that frame's start pass.
  struct Enabler : eng::Component {
    eng::Component* target = nullptr;
    void OnUpdate() override {
      // Updates run after the start pass of the same frame, so a component enabled here has missed
      // it and must wait for frame 2.
      if (eng::Time::FrameCount() == 1) target->SetEnabled(true);
    }
  };
  o.AddComponent<Enabler>().target = &late;
  w.Frames(1);
  // OnCreate came when the build scope closed, even though the component was disabled; only
  // OnEnable comes from the update.
  EXPECT_EQ(j, (Journal{"late.OnCreate", "late.OnEnable"}));
  w.Frames(1);
  EXPECT_EQ(j.back(), "late.OnStart");
}

TEST(Lifecycle, AddComponentOnActiveObjectRunsCreationAtOnce) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  auto& o = w.NewScene().CreateObject("O");
  // Closes the build scope, so that the next addition isn't deferred.
  w.Frames(1);
  Add(o, j, "x");
  EXPECT_EQ(j, (Journal{"x.OnCreate", "x.OnEnable"}));
  w.Frames(1);
  EXPECT_EQ(j.back(), "x.OnStart");
}

class Waiter : public Recorder {
 public:
  using Recorder::Recorder;
  int ticks = 0;
  // Loops without end, so it stops only when the engine drops it. The wait comes before the
  // increment, which means that the frame that starts the routine adds no tick.
  eng::Routine Count() {
    for (;;) {
      co_await eng::NextFrame();
      ++ticks;
    }
  }
  void OnStart() override {
    // Keeps the OnStart entry in the journal, which the override would otherwise swallow.
    Recorder::OnStart();
    StartRoutine(Count());
  }
};

TEST(Lifecycle, SetActiveFalseStopsRoutinesSetEnabledFalseKeepsThem) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& parent = s.CreateObject("Parent");
  auto& child = s.CreateObject("Child", &parent.GetTransform());
  auto& byEnable = Add<Waiter>(parent, j, "p");
  auto& byActive = Add<Waiter>(child, j, "c");
  w.Frames(3);
  // Frame 1 is spent on OnStart, then frames 2 and 3 add one tick each.
  EXPECT_EQ(byEnable.ticks, 2);
  EXPECT_EQ(byActive.ticks, 2);
  j.clear();
  byEnable.SetEnabled(false);
  // Disabling a component leaves its object active, so the child below hears nothing.
  EXPECT_EQ(j, (Journal{"p.OnDisable"}));
  j.clear();
  child.SetActive(false);
  EXPECT_EQ(j, (Journal{"c.OnDisable"}));
  w.Frames(2);
  // The two frames since the change add two ticks to the earlier 2, while the other routine stays
  // where it was.
  EXPECT_EQ(byEnable.ticks, 4) << "a disabled component's routines go on";
  EXPECT_EQ(byActive.ticks, 2) << "a deactivated object's routines stop";
  j.clear();
  child.SetActive(true);
  EXPECT_EQ(j, (Journal{"c.OnEnable"})) << "creation and start run once only";
  // One more frame gives a repeated OnStart the chance to show up; the journal must stay
  // unchanged.
  w.Frames(1);
  EXPECT_EQ(j, (Journal{"c.OnEnable"}));
}

TEST(Lifecycle, DeactivatingParentDisablesActiveDescendantsOnly) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& root = s.CreateObject("Root");
  auto& on = s.CreateObject("On", &root.GetTransform());
  auto& off = s.CreateObject("Off", &root.GetTransform());
  Add(root, j, "root");
  Add(on, j, "on");
  Add(off, j, "off");
  // Deactivated while the build scope is open, so this recorder reaches the first frame without
  // having been created.
  off.SetActive(false);
  w.Frames(1);
  j.clear();
  root.SetActive(false);
  // The hooks run inside SetActive, parent before child. "off" is missing because it was not
  // active before.
  EXPECT_EQ(j, (Journal{"root.OnDisable", "on.OnDisable"}));
  j.clear();
  off.SetActive(true);  // parent still inactive: nothing runs
  EXPECT_TRUE(j.empty());
  root.SetActive(true);
  // The first two were created earlier and are only enabled again. "off" becomes active in the
  // hierarchy for the first time here, so its postponed OnCreate runs now.
  EXPECT_EQ(j, (Journal{"root.OnEnable", "on.OnEnable", "off.OnCreate", "off.OnEnable"}));
}

TEST(Lifecycle, DestroyedObjectIsFoundUntilFrameEndsThenHandlesReadNull) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  auto& o = s.CreateObject("Doomed");
  auto& child = s.CreateObject("Child", &o.GetTransform());
  auto& r = Add(o, j, "o");
  Add(child, j, "child");
  // Both handles are taken before the destruction: one to a component, one to a child object that
  // is destroyed only through its parent.
  eng::Ref<Recorder> ref(r);
  eng::Ref<eng::SceneObject> childRef(child);
  w.Frames(1);
  j.clear();

  struct Killer : eng::Component {
    eng::Ref<eng::SceneObject> victim;
    bool foundAfter = false;
    void OnUpdate() override {
      // Frame 1 has already run when this component is added, so its first update is in frame 2.
      if (eng::Time::FrameCount() != 2) return;
      eng::Destroy(*victim);
    }
    void OnLateUpdate() override {
      // Late update follows update in the same frame, so this looks for the recorder after Destroy
      // was called but before the object is removed.
      if (eng::Time::FrameCount() == 2) foundAfter = eng::FindObjectOfType<Recorder>() != nullptr;
    }
  };
  auto& killer = w.Engine().Scenes().ActiveScene().CreateObject("Killer").AddComponent<Killer>();
  killer.victim = o;
  w.Frames(1);
  EXPECT_TRUE(killer.foundAfter) << "still found within the frame of its Destroy";
  // The whole subtree is disabled before any of it is destroyed, parent first in both rounds.
  EXPECT_EQ(j, (Journal{"o.OnDisable", "child.OnDisable", "o.OnDestroy", "child.OnDestroy"}));
  EXPECT_FALSE(ref);
  EXPECT_FALSE(childRef);
  EXPECT_EQ(eng::FindObjectOfType<Recorder>(), nullptr);
}

TEST(Lifecycle, CallThroughDeadHandleIsLoggedAndFrameGoesOn) {
  TestWorld w;
  eng::Scene& s = w.NewScene();
  struct Target : eng::Component {
    int hits = 0;
  };
  struct User : eng::Component {
    eng::Ref<Target> target;
    int updates = 0;
    void OnUpdate() override {
      // Counted before the handle is used, so an update that throws on the next line still counts.
      ++updates;
      target->hits++;
    }
  };
  auto& t = s.CreateObject("Target").AddComponent<Target>();
  auto& u = s.CreateObject("User").AddComponent<User>();
  u.target = t;
  w.Frames(1);
  eng::Destroy(t.Owner());
  // The target is gone by the end of the first of these frames, so the second one surely goes
  // through a dead handle.
  w.Frames(2);
  // One update before the destruction and two after: the exception neither ends the frame loop nor
  // disables the component that threw.
  EXPECT_EQ(u.updates, 3);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Exception, "has been destroyed"));
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Exception, "OnUpdate on \"User\""));
}

TEST(Lifecycle, ThrowingHookIsLoggedWithComponentNameAndOthersRun) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  struct Thrower : eng::Component {
    void OnStart() override { throw std::runtime_error("boom"); }
  };
  // Added before "Good", so the throw comes first in the start pass and would cut off the other
  // start if it were not caught per hook.
  s.CreateObject("Bad").AddComponent<Thrower>();
  Add(s.CreateObject("Good"), j, "good");
  w.Frames(1);
  EXPECT_EQ(j.back(), "good.OnStart");
  // The log entry carries the hook, the name of the owning object and the text of the exception.
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Exception, "OnStart on \"Bad\": boom"));
}

TEST(Lifecycle, InstantiateRunsTemplateInsideBuildScope) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  w.NewScene();
  // Closes the scope opened by NewScene, so that the hooks below are held back by Instantiate
  // alone.
  w.Frames(1);
  eng::ObjectTemplate tpl("Row", [&](eng::Scene& s, eng::Transform* parent) -> eng::SceneObject& {
    auto& o = s.CreateObject("Row", parent);
    auto& r = Add(o, j, "row");
    EXPECT_TRUE(j.empty());
    r.label = "row-configured";  // set before the creation step reads it
    return o;
  });
  auto& made = eng::Instantiate(tpl);
  // No frame has run since the call: the hooks ran when the builder's scope closed, before
  // Instantiate returned, and they used the label set inside the builder.
  EXPECT_EQ(j, (Journal{"row-configured.OnCreate", "row-configured.OnEnable"}));
  EXPECT_EQ(made.Name(), "Row");
}

TEST(Lifecycle, PauseAndQuitReachActiveComponents) {
  Journal j;  // outlives the world, whose teardown still writes to it
  TestWorld w;
  eng::Scene& s = w.NewScene();
  Add(s.CreateObject("A"), j, "a");
  w.Frames(1);
  j.clear();
  w.Engine().SetPaused(true);
  w.Engine().Quit();
  // Quit also tears the scene down within the call, after announcing itself, so OnDisable and
  // OnDestroy are there before the world is destroyed.
  EXPECT_EQ(j, (Journal{"a.OnAppPause(true)", "a.OnAppQuit", "a.OnDisable", "a.OnDestroy"}));
}

}  // namespace

namespace {

TEST(Lifecycle, ActivatingAnOlderObjectInsideABuilderCreatesItWhenTheScopeCloses) {
  Journal j;
  TestWorld w;
  eng::Scene& s = w.NewScene();
  w.Frames(1);
  auto& dormant = s.CreateObject("Dormant");
  dormant.SetActive(false);
  // The object is inactive, so creation is postponed even though no build scope is open.
  dormant.AddComponent<Recorder>(&j, "dormant");
  auto& live = s.CreateObject("Live").AddComponent<Recorder>(&j, "live");
  j.clear();
  eng::ObjectTemplate tpl("T", [&](eng::Scene& sc, eng::Transform* parent) -> eng::SceneObject& {
    auto& o = sc.CreateObject("New", parent);
    o.AddComponent<Recorder>(&j, "new");
    // The open scope also holds back objects made before it, so this activation only marks the
    // component for creation.
    dormant.SetActive(true);
    live.SetEnabled(false);  // an enabled component is disabled at once, even here
    return o;
  });
  eng::Instantiate(tpl);
  // "new" was added to the scope before "dormant" was activated, yet "dormant" is created first:
  // the order follows the age of the components, not the moment they became due.
  EXPECT_EQ(
      j, (Journal{"live.OnDisable", "dormant.OnCreate", "dormant.OnEnable", "new.OnCreate", "new.OnEnable"}));
}

TEST(Lifecycle, DelayedCallOfAComponentDiesWithIt) {
  TestWorld w;
  struct Caller : eng::Component {
    int* fired = nullptr;
    void OnStart() override {
      // The call is tied to this component through the first argument. The lambda copies the
      // pointer to the counter, so it doesn't reach back into the component when it fires.
      eng::tw::After(
          *this, 0.5f, [f = fired] { ++*f; }, eng::TimeMode::Unscaled);
    }
  };
  int fired = 0;
  eng::Scene& s = w.NewScene();
  auto& keep = s.CreateObject("Keep").AddComponent<Caller>();
  // Must be set before the first frame, because OnStart copies the pointer.
  keep.fired = &fired;
  auto& gone = s.CreateObject("Gone").AddComponent<Caller>();
  gone.fired = &fired;
  w.Frames(1);
  // Destroys only the component, well before its half second is up; its object stays.
  eng::Destroy(gone);
  w.Seconds(1);
  // One second is past the delay of both calls, so a count of 2 would mean that the destroyed
  // component's call had survived.
  EXPECT_EQ(fired, 1);
}

}  // namespace
