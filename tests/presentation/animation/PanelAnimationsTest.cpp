// The tab opener, the pop-in effects, the splash bar and the splash crest,
// driven by frames.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "core/neighbours/IMissionManager.h"
#include "engine/log/Log.h"
#include "engine/scene/RectTransform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "presentation/animation/LogoAnimation.h"
#include "presentation/animation/ObjectShaker.h"
#include "presentation/animation/SequentialScaleAnimator.h"
#include "presentation/animation/SplashScreenBar.h"
#include "presentation/animation/UIActivationEffect.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "tests/presentation/StateMachineRig.h"
#include "tests/presentation/scene/PresentationRig.h"

namespace {

// Frames of a hundredth of a second, for timings finer than the usual frame.
eng::testing::TestWorldOptions HundredthsOfASecond() {
  // Only the frame length differs from the default options. One frame is then 0.01 s, so the tests
  // built on this allow about 0.011 s, one frame plus rounding.
  eng::testing::TestWorldOptions options;
  options.dt = 1.0f / 100;
  return options;
}

// A tab with its panel as a child, in a scene with a running state machine. Members are
// initialised from top to bottom and each uses those above it, so their order must stay. The
// listeners capture this, so a rig has to stay where it was built and must not be copied.
struct TabRig {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  GameStateManager& states = presentationtest::AddStateMachine(scene);
  eng::SceneObject& tabObject = scene.CreateRectObject("Tab");
  eng::SceneObject& panel = scene.CreateRectObject("Panel", &tabObject.GetTransform());
  UITabOpenerEffect& tab = tabObject.AddComponent<UITabOpenerEffect>();
  std::optional<double> closeClickedAt, closedAt;

  TabRig() {
    // CompleteVillageTutorial() writes through this pointer, so the tutorial data has to be in
    // place before a test calls it.
    GlobalVariables::GameData.Get()->Tutorial = std::make_shared<TutorialData>();
    tab.PanelRectTransform = &static_cast<eng::RectTransform&>(panel.GetTransform());
    UITabOpenerEffect::OnTabCloseClicked->Add([this] { closeClickedAt = eng::Time::Now(); });
    UITabOpenerEffect::OnTabClose->Add([this] { closedAt = eng::Time::Now(); });
    // Two frames carry the state machine past MAIN_MENU into TREE_VIEW, so no test begins in the
    // middle of that change.
    w.Frames(2);
  }
  eng::RectTransform& Rect() { return *tab.PanelRectTransform; }
  void CompleteVillageTutorial() { GlobalVariables::GameData.Get()->Tutorial->TycoonStepsCompleted = true; }
};

TEST(TabOpener, ButtonDoesNothingUntilTheVillageTutorialStepsAreDone) {
  TabRig r;
  // With no height the tab counts as closed, because IsActive() goes by the panel's height.
  r.Rect().SetSizeDelta({0, 0});
  r.tab.ButtonActivation();
  // The wait gives an opening that should not happen the time to show itself; a check straight
  // after the call could pass while an animation was only starting.
  r.w.Seconds(1);
  EXPECT_FALSE(r.tab.IsActive());
  r.CompleteVillageTutorial();
  r.tab.ButtonActivation();
  r.w.Seconds(1);
  EXPECT_TRUE(r.tab.IsActive());
  EXPECT_FLOAT_EQ(r.Rect().SizeDelta().y, 1100);
  // Stretched across its parent: no horizontal offsets.
  EXPECT_FLOAT_EQ(r.Rect().AnchorMin().x, 0);
  // Anchors from 0 to 1 tie the panel's width to its parent, so a zero offset puts the left edge
  // exactly on the parent's edge.
  EXPECT_FLOAT_EQ(r.Rect().AnchorMax().x, 1);
  EXPECT_FLOAT_EQ(r.Rect().OffsetMin().x, 0);
}

TEST(TabOpener, CloseRaisesClickedAtOnceAndClosedAfterTheCloseTimeThenHidesTheTab) {
  TabRig r;
  r.CompleteVillageTutorial();
  r.tab.ButtonActivation();
  r.w.Seconds(1);
  const double start = eng::Time::Now();
  r.tab.OnClose();
  // No frame has run since OnClose(), so the clicked event must be raised inside the call itself,
  // while the closed event still has to wait.
  ASSERT_TRUE(r.closeClickedAt);
  EXPECT_DOUBLE_EQ(*r.closeClickedAt, start);
  EXPECT_FALSE(r.closedAt);
  r.w.Seconds(0.5);
  ASSERT_TRUE(r.closedAt);
  // Closing takes 0.4 s, and the event can only come on a frame. With 1/64 s allowed either way,
  // roughly 0.384 s to 0.416 s passes; the 1e-9 covers rounding.
  EXPECT_NEAR(*r.closedAt - start, 0.4, 1.0 / 64 + 1e-9);
  EXPECT_FALSE(r.tabObject.ActiveSelf());
  EXPECT_FALSE(r.tab.IsActive());
}

TEST(TabOpener, ReopeningWhileClosingKeepsTheTabOpen) {
  TabRig r;
  r.CompleteVillageTutorial();
  r.tab.ButtonActivation();
  r.w.Seconds(1);
  r.tab.OnClose();
  // Half of the 0.4 s close has gone by, so the reopening meets a close that is still pending.
  r.w.Seconds(0.2);
  r.tab.ButtonActivation();
  // This runs well past the moment the first close would have ended. A close that was left running
  // would set closedAt and hide the tab by now.
  r.w.Seconds(1);
  EXPECT_FALSE(r.closedAt);
  EXPECT_TRUE(r.tabObject.ActiveSelf());
  EXPECT_TRUE(r.tab.IsActive());
}

TEST(TabOpener, IsActiveOnlyAboveOneUnitOfHeight) {
  TabRig r;
  // The limit is strict: exactly 1 is still closed and 1.5 is open. The first element names its
  // type so that the braced ones after it can convert to it.
  for (const auto& [height, active] : {std::pair{0.0f, false}, {1.0f, false}, {1.5f, true}, {600.0f, true}}) {
    r.Rect().SetSizeDelta({100, height});
    EXPECT_EQ(r.tab.IsActive(), active) << height;
  }
  // Without a panel there is no height to read, and the tab must report itself closed instead of
  // following the empty reference.
  r.tab.PanelRectTransform = {};
  EXPECT_FALSE(r.tab.IsActive());
  r.tab.OnClose();  // no panel: only the clicked event
  EXPECT_TRUE(r.closeClickedAt);
}

// The missions, as the closed tab asks them to check for completed ones.
struct CountedMissions : IMissionManager {
  int checks = 0;
  bool tabHiddenAtCheck = false;
  // The test sets this to the tab's object. While it is null, tabHiddenAtCheck stays false.
  const eng::SceneObject* tab = nullptr;
  void CheckMissionProgress(bool) override {}
  void ActivateEventMission(const save::Ptr<ContainerMissionData>&) override {}
  void ActivateMissionTab() override {}
  IVillageBuilding* GetBuildingTargetType(const std::string&) override { return nullptr; }
  bool IsCurrentMissionShown() const override { return false; }
  void HighlightMissionTabs() override {}
  void CheckMissionComplete() override {
    ++checks;
    // The tab's state is read during the call, which is what proves the order: a look afterwards
    // could not tell whether the tab was hidden before the check or after it.
    tabHiddenAtCheck = tab && !tab->ActiveSelf();
  }
};

// The game's mission tab, closed in a view: in the village with its tutorial's
// steps done the camera lets go of the building (the zoom goes back to the
// village's saved zoom); in every case the missions are checked once, after
// the tab is hidden.
TEST(TabOpener, AClosedTabReleasesTheVillageCameraOnlyInTheVillageAfterItsTutorialAndChecksTheMissions) {
  // Each of the two negative cases breaks one condition only: the second has the right state
  // without the steps, the third has the steps in the wrong state.
  struct Case {
    GameStates state;
    bool stepsDone;
    bool released;
  };
  for (const Case& c : {Case{GameStates::TYCOON, true, true}, Case{GameStates::TYCOON, false, false},
                        Case{GameStates::MAP_VIEW, true, false}}) {
    SCOPED_TRACE(std::string(c.state == GameStates::TYCOON ? "village" : "map") +
                 (c.stepsDone ? ", tutorial steps done" : ", tutorial running"));
    eng::testing::TestWorld w;
    PresentationRig rig = PresentationRig::Build(w);
    CountedMissions missions;
    // The registry is given the address of a local object, so it has to be taken out again before
    // this pass of the loop ends.
    IMissionManager::Register(&missions);
    UITabOpenerEffect& tab = rig.view.missionListTab;
    missions.tab = &tab.Owner();
    rig.To(c.state);
    // Time passes before the flag and the zooms are set, so whatever the state change does in
    // these 3 s cannot overwrite them.
    w.Seconds(3);
    GlobalVariables::GameData.Get()->Tutorial->TycoonStepsCompleted = c.stepsDone;
    // The saved zoom and the current zoom must differ, or the final check could not tell a
    // released camera from an untouched one.
    rig.view.cameraRig.SetTycoonZoomSaved(0.25f);
    rig.view.followCamera.Zoom(0.75f);

    // The panel is opened directly because ButtonActivation() does nothing while the tutorial
    // steps are open, which would leave the second case without an open tab.
    tab.OnActivated(tab.PanelRectTransform.Get(), tab.Height);
    w.Seconds(1);
    tab.OnClose();
    // This stops just short of the 0.4 s close, so a check of the missions made when closing
    // begins would be caught here.
    w.Seconds(0.39);
    EXPECT_EQ(missions.checks, 0) << "not before the tab has closed";
    // Now 1.89 s after OnClose(), the close is over and the zoom has had time to travel back.
    w.Seconds(1.5);
    EXPECT_EQ(missions.checks, 1);
    EXPECT_TRUE(missions.tabHiddenAtCheck);
    // A released camera ends on the saved 0.25; in the other two cases it keeps the 0.75 set
    // above.
    EXPECT_FLOAT_EQ(rig.view.followCamera.ZoomOutCurrentValue(), c.released ? 0.25f : 0.75f);
    // The checks above are EXPECTs, which do not leave the function, so this line is reached even
    // when one of them fails.
    IMissionManager::Unregister(&missions);
  }
}

TEST(ActivationEffect, FiveChildrenPopInOneAfterAnotherAndCompleteAfterTheLast) {
  eng::testing::TestWorld w(HundredthsOfASecond());
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& panel = scene.CreateRectObject("Panel");
  for (int i = 0; i < 5; ++i) scene.CreateRectObject("Child" + std::to_string(i), &panel.GetTransform());
  // The panel is hidden before the effect is added, so the effect first runs at the activation
  // below, where the clock is read.
  panel.SetActive(false);
  auto& effect = panel.AddComponent<UIActivationEffect>();
  std::optional<double> completedAt;
  effect.OnEffectComplete.Add([&] { completedAt = eng::Time::Now(); });
  w.Frames(1);
  const double start = eng::Time::Now();
  panel.SetActive(true);
  eng::Transform& last = *panel.GetTransform().GetChild(4);
  // No frame has run since the activation, so the children are shrunk to zero within the call and
  // are not seen at full size first.
  EXPECT_FLOAT_EQ(last.LocalScale().x, 0);
  w.Until([&] { return last.LocalScale().x > 0; }, 2);
  // The fifth child starts to grow at about 0.25 s. Completion is expected at 0.65 s, so 0.4 s
  // lies between the last child's start and the end of the effect.
  EXPECT_NEAR(eng::Time::Now() - start, 0.25, 0.011);
  w.Until([&] { return completedAt.has_value(); }, 2);
  ASSERT_TRUE(completedAt);
  EXPECT_NEAR(*completedAt - start, 0.65, 0.011);
  for (int i = 0; i < 5; ++i) EXPECT_FLOAT_EQ(panel.GetTransform().GetChild(i)->LocalScale().x, 1);
}

TEST(SequentialScaleAnimator, InactiveItemsCompleteAtOnceAndAnEmptyListNever) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& holder = scene.CreateObject("Holder");
  // Added while the holder is off, so that the listeners are in place before the first run starts.
  holder.SetActive(false);
  auto& animator = holder.AddComponent<SequentialScaleAnimator>();
  int started = 0, completed = 0;
  animator._onAnimationStarted.AddListener([&] { ++started; });
  animator._onAnimationComplete.AddListener([&] { ++completed; });

  holder.SetActive(true);  // no list
  w.Frames(1);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "No transforms assigned to animate."));
  // With no list the run starts but does not complete, so code waiting for the completion event
  // gets none from it.
  EXPECT_EQ(completed, 0);

  holder.SetActive(false);
  eng::SceneObject& item = scene.CreateObject("Item");
  item.SetActive(false);
  // The list is changed while the holder is off, and switching the holder on starts a new run with
  // it.
  animator._animatedTransforms = {&item.GetTransform()};
  holder.SetActive(true);
  w.Frames(1);
  EXPECT_TRUE(w.Logs().Has(eng::LogLevel::Warning, "No *active* transforms found to animate."));
  // Both runs so far raised the started event, the one without a list included, while only the
  // second raised completion.
  EXPECT_EQ(started, 2);
  EXPECT_EQ(completed, 1);
  // The item was never animated, yet it has been scaled to zero: the shrinking at the start covers
  // inactive items too.
  EXPECT_FLOAT_EQ(item.GetTransform().LocalScale().x, 0);

  // Two active items: the second starts 0.2 s in, completion at 0.2 + 0.25 s.
  holder.SetActive(false);
  item.SetActive(true);
  eng::SceneObject& second = scene.CreateObject("Second");
  animator._animatedTransforms.emplace_back(&second.GetTransform());
  holder.SetActive(true);
  // 0.4 s is short of the expected 0.45 s, so the count is still the 1 left by the previous run;
  // another 0.1 s takes it past the end.
  w.Seconds(0.4);
  EXPECT_EQ(completed, 1);
  w.Seconds(0.1);
  EXPECT_EQ(completed, 2);
  EXPECT_FLOAT_EQ(second.GetTransform().LocalScale().x, 1);
  // Switching the holder off shrinks the items again, so the next activation begins from nothing.
  holder.SetActive(false);
  EXPECT_FLOAT_EQ(second.GetTransform().LocalScale().x, 0);
}

TEST(SplashScreenBar, FillsHalfWithoutAutoFillAndCompletesInTwoSeconds) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& object = scene.CreateRectObject("Bar");
  auto& image = object.AddComponent<eng::Image>();
  auto& bar = object.AddComponent<SplashScreenBar>();
  bar._splashBar = &image;
  bar.autoFill = false;
  w.Frames(1);
  // Six seconds let the bar come to rest. With autoFill off it stops at 0.95, and the remainder
  // waits for AutoFillComplete().
  w.Seconds(6);
  EXPECT_NEAR(image.FillAmount(), 0.95f, 1e-4);
  bar.AutoFillComplete();
  // The two waits bracket the 2 s completion: at 1.9 s the bar is not yet full, at 2.1 s it is.
  w.Seconds(1.9);
  EXPECT_LT(image.FillAmount(), 1.0f);
  w.Seconds(0.2);
  EXPECT_FLOAT_EQ(image.FillAmount(), 1.0f);
}

// The crest with linear eases: the right sword slides in over 0.4 s while
// the shield tips to 14° (0.1 s to 0.3 s); the shield tips to -14° from
// 0.5 s; 0.5 s after the right sword the left one slides in (0.9 s to 1.3 s);
// then the shield settles upright in 0.2 s. Hiding it puts the swords back up.
TEST(LogoAnimation, TheSwordsSlideInOneAfterTheOtherWhileTheShieldTipsBothWays) {
  eng::testing::TestWorld w(HundredthsOfASecond());
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& crest = scene.CreateRectObject("Crest");
  // The cast holds because CreateRectObject() gives its objects a RectTransform.
  const auto part = [&](const char* name) {
    return &static_cast<eng::RectTransform&>(
        scene.CreateRectObject(name, &crest.GetTransform()).GetTransform());
  };
  // The crest is off while its parts, eases and times are filled in, so the sequence starts with
  // these values when it is switched on.
  crest.SetActive(false);
  auto& logo = crest.AddComponent<LogoAnimation>();
  logo._swordRight = part("SwordRight");
  logo._swordLeft = part("SwordLeft");
  logo._shield = part("Shield");
  // Linear eases make each sample below plain arithmetic: 0.05 s into a 0.4 s slide from 200 to 0,
  // a sword is at 200 * (1 - 0.05 / 0.4) = 175.
  logo._swordEase = logo._shieldEase = eng::Ease::Linear;
  logo._swordDuration = 0.4f;
  logo._shieldDuration = 0.2f;
  logo._shieldDelay = 0.1f;
  // A position away from the start, so that the check for 200 proves the activation moved the
  // sword there.
  logo._swordLeft->SetAnchoredPosition({0, -50});
  w.Frames(1);

  crest.SetActive(true);
  EXPECT_FLOAT_EQ(logo._swordLeft->AnchoredPosition().y, 200) << "put at the start";
  // Euler angles are read as 0 to 360, so a tip of -14 may come back as 346; anything above 180 is
  // brought back to its negative form.
  const auto tilt = [&] {
    const float z = logo._shield->LocalEulerAngles().z;
    return z > 180 ? z - 360 : z;
  };
  struct Sample {
    int frame;
    float right, left, shield;
  };
  int frame = 0;
  // Frame 20 is halfway through both the right sword's slide (100) and the first tip (7). Frame 60
  // is halfway from 14 to -14, hence 0. At frame 128 the left sword has done 0.38 s of its 0.4 s,
  // which leaves 10.
  for (const Sample& s : {Sample{5, 175, 200, 0},
                          {20, 100, 200, 7},
                          {45, 0, 200, 14},
                          {60, 0, 200, 0},
                          {80, 0, 200, -14},
                          {110, 0, 100, -14},
                          {128, 0, 10, -14},
                          {160, 0, 0, 0}}) {
    // The samples count from the activation, so only the difference is run: 15 frames from sample
    // 5 to sample 20.
    w.Frames(s.frame - frame);
    frame = s.frame;
    SCOPED_TRACE(std::to_string(frame) + " hundredths of a second in");
    // A sword moves 200 / 40 = 5 units a frame, so the tolerance allows one frame.
    EXPECT_NEAR(logo._swordRight->AnchoredPosition().y, s.right, 5.1);
    EXPECT_NEAR(logo._swordLeft->AnchoredPosition().y, s.left, 5.1);
    // The first tip turns 14 / 20 = 0.7 degrees a frame, so 0.8 allows one frame there, but only
    // about half a frame of the swing from 14 to -14.
    EXPECT_NEAR(tilt(), s.shield, 0.8);
    EXPECT_FLOAT_EQ(logo._swordRight->AnchoredPosition().x, 0);
  }

  crest.SetActive(false);
  EXPECT_FLOAT_EQ(logo._swordRight->AnchoredPosition().y, 200);
  EXPECT_FLOAT_EQ(logo._swordLeft->AnchoredPosition().y, 200);
  EXPECT_NEAR(tilt(), 0, 1e-3);
  // Any tween left alive by the hiding would move the sword within these frames.
  w.Frames(20);
  EXPECT_FLOAT_EQ(logo._swordLeft->AnchoredPosition().y, 200) << "the sequence was stopped";
}

TEST(ObjectShaker, ShakesForItsDurationThenRestsForItsInterval) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  eng::SceneObject& object = scene.CreateObject("Shaken");
  // Off until both times are set, so the first cycle already uses them.
  object.SetActive(false);
  auto& shaker = object.AddComponent<ObjectShaker>();
  shaker.shakeDuration = 1;
  shaker.intervalTime = 2;
  object.SetActive(true);
  // The cycle shakes from 0 to 1 s, rests until 3 s, then shakes again. The checks fall at 0.5,
  // 1.2, 2.8 and 3.2 s, clear of each change.
  w.Seconds(0.5);
  EXPECT_TRUE(shaker.isShaking);
  w.Seconds(0.7);
  EXPECT_FALSE(shaker.isShaking) << "1 s of shaking";
  EXPECT_FLOAT_EQ(object.GetTransform().LocalPosition().x, 0) << "back where it was";
  w.Seconds(1.6);
  EXPECT_FALSE(shaker.isShaking) << "a 2 s rest";
  w.Seconds(0.4);
  EXPECT_TRUE(shaker.isShaking);
}

}  // namespace
