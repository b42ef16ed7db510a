/*
 * Drives the notification dots through simulated time and game state changes and checks when they
 * light, go out and lead to teasers. The Dots rig builds a state machine, the manager and five
 * buttons, and replaces the manager's outgoing hooks with recorders, so a test only switches
 * state, runs seconds and reads the result. Progress flags in the shared GameData decide which
 * timers may advance. Two closing tests cover the badges that react to the manager's events. Fakes
 * for dice and map areas are registered globally and must be unregistered before they go out of
 * scope.
 */
#include "presentation/notifications/NotificationManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "../StateMachineRig.h"
#include "core/neighbours/IDiceController.h"
#include "core/neighbours/IMapAreaController.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "presentation/notifications/NotificationCanvasHandler.h"
#include "presentation/notifications/NotificationObjectHandler.h"
#include "presentation/scene/BuildNotificationDots.h"

namespace {

using S = GameStates;
// A quarter second is exact in binary floating point, so long runs add up without drift and tests
// can stop just before or after a limit.
constexpr float kStep = 0.25f;

// Registered by address, so a test using it has to unregister it before returning. It starts with
// dice available; setting count to 0 puts the dot out.
struct FakeDice : IDiceController {
  int count = 3;
  int CurrentDiceCount() const override { return count; }
};

// A null arrow means that no stage arrow is shown.
struct FakeAreas : IMapAreaController {
  eng::SceneObject* arrow = nullptr;
  eng::SceneObject* GetActiveTutorialArrow() const override { return arrow; }
};

// The state machine, the manager with the five view buttons and their dots,
// and recorders for the court's hooks.
struct Dots {
  // Declared first, so it is destroyed last and the raw pointers below stay valid for as long as
  // the rig's other members exist.
  eng::testing::TestWorld w;
  GameStateManager* states = nullptr;
  NotificationManager* manager = nullptr;
  std::shared_ptr<GameData> game;
  std::vector<float> timeCounterSets;
  std::vector<double> teasers;  // game time of every queued teaser
  bool popUp = false;

  Dots() {
    eng::Scene& scene = w.NewScene();
    states = &presentationtest::AddStateMachine(scene);
    // Shares ownership of the global game data, so flags changed through game are the ones the
    // manager sees. The tutorial and time parts are replaced by new ones, which leaves the map,
    // village, dice board and cabinet locked until a test opens them.
    game = *GlobalVariables::GameData;
    game->Tutorial = std::make_shared<TutorialData>();
    game->Time = std::make_shared<TimeData>();
    manager = &scene.CreateObject("NotificationManager").AddComponent<NotificationManager>();
    manager->treeButton = Button(scene, "Tree");
    manager->mapButton = Button(scene, "Map");
    manager->adminButton = Button(scene, "Admin");
    manager->tycoonButton = Button(scene, "Tycoon");
    manager->diceButton = Button(scene, "Dice");
    manager->SetTimeCounter = [this](float v) { timeCounterSets.push_back(v); };
    // Returns true for every request, so a teaser is always taken as queued and its time is noted.
    manager->QueueViewSwitchAction = [this] {
      teasers.push_back(eng::Time::Now());
      return true;
    };
    // Replaces the source of the global pop-up query, which lets a test hold the timers by setting
    // popUp without building a pop-up.
    PopUpQuery::SetSource([this] { return popUp; });
    // Has to happen before the first frames, so that the manager is already connected when the
    // state machine enters its first states.
    BindNotificationStates(*manager, *states->Owner().GetComponent<GameStateController>());
    w.Frames(2);  // MAIN_MENU, then TREE_VIEW
  }
  // Builds a button with an unlit dot as its child. The dot starts inactive because lit simply
  // means that this object is active.
  static eng::Ref<SelectionAreaSingleItem> Button(eng::Scene& scene, const char* name) {
    eng::SceneObject& button = scene.CreateObject(name);
    eng::SceneObject& dot = scene.CreateObject("NotificationDot", &button.GetTransform());
    dot.SetActive(false);
    auto& item = button.AddComponent<SelectionAreaSingleItem>();
    item.notificationObject = eng::Ref<eng::SceneObject>(&dot);
    return eng::Ref<SelectionAreaSingleItem>(&item);
  }
  void Go(S state) { states->ChangeState(state); }
  // Converts seconds to whole frames. Adding 0.5 rounds to the nearest count before the cast cuts
  // off the fraction: 0.75 s gives 3.5 and so 3 frames, and 91 s gives 364.
  void Run(double seconds) { w.Frames(static_cast<int>(seconds / kStep + 0.5), kStep); }
  bool TreeLit() const { return manager->treeButton->IsNotificationActiveSelf(); }
  bool MapLit() const { return manager->mapButton->IsNotificationActiveSelf(); }
};

TEST(NotificationDots, NoTimerAdvancesDuringTheVillageTutorial) {
  Dots d;
  // The village is unlocked but its steps are not completed, which is the combination that counts
  // as the village tutorial.
  d.game->Tutorial->IsTycoonActive = true;
  d.game->Tutorial->IsDiceRollActive = true;
  FakeDice dice;
  IDiceController::Register(&dice);
  d.Go(S::MAP_VIEW);
  // Far longer than the 90 s the family dot needs, so a timer that ran at all would show.
  d.Run(300);
  EXPECT_FALSE(d.TreeLit());
  EXPECT_FALSE(d.manager->IsDiceNotificationActive()) << "the dice delay waits too";
  EXPECT_FLOAT_EQ(d.manager->_treeTimer, 0);
  EXPECT_FLOAT_EQ(d.manager->_tycoonNotificationTimer, 0);
  d.game->Tutorial->TycoonStepsCompleted = true;
  // Counting begins only now, and 91 s covers both the 90 s family timer and the shorter dice
  // delay.
  d.Run(91);
  EXPECT_TRUE(d.TreeLit());
  EXPECT_TRUE(d.manager->IsDiceNotificationActive());
  IDiceController::Unregister(&dice);
}

TEST(NotificationDots, TheFamilyDotLightsAfter90sAndTeasersFollowEvery150s) {
  Dots d;
  d.Go(S::MAP_VIEW);
  d.Run(89.5);
  EXPECT_FALSE(d.TreeLit());
  EXPECT_TRUE(d.timeCounterSets.empty());
  // Reconstructs the moment the map view was entered, so teaser times can be compared with the
  // start of counting.
  const double start = eng::Time::Now() - 89.5;
  d.Run(0.75);
  ASSERT_TRUE(d.TreeLit());
  EXPECT_EQ(d.timeCounterSets, std::vector<float>{6});
  // With teasers near 120, 271 and 421 s after the start, this run leaves room for at least three.
  d.Run(500);
  ASSERT_GE(d.teasers.size(), 3u);
  EXPECT_NEAR(d.teasers[0] - start, 120.25, 0.3) << "just over 30 s after the dot lit";
  EXPECT_NEAR(d.teasers[1] - d.teasers[0], 150.5, 0.6) << "a 120 s cooldown, then a fresh 30 s";
  EXPECT_NEAR(d.teasers[2] - d.teasers[1], 150.5, 0.6);
  EXPECT_EQ(d.timeCounterSets.size(), 1u) << "the lit dot does not fire again";
}

TEST(NotificationDots, TheTeaserCooldownCountsOnlyWhileItsStepRuns) {
  Dots d;
  d.Go(S::MAP_VIEW);
  // The first teaser is due shortly after 120 s, so this stops with most of its cooldown still
  // ahead.
  d.Run(125);
  ASSERT_EQ(d.teasers.size(), 1u);
  const double first = d.teasers[0];
  d.popUp = true;  // a pop-up holds the step for 50 s
  d.Run(50);
  d.popUp = false;
  d.Run(200);
  ASSERT_GE(d.teasers.size(), 2u);
  // The usual gap of 150.5 s grows by the 50 s of the pop-up. A cooldown measured against the
  // clock would have kept running and given a shorter gap.
  EXPECT_NEAR(d.teasers[1] - first, 200.5, 0.6);
}

TEST(NotificationDots, TheVillageDoesNotResetTheFamilyTimers) {
  Dots d;
  d.Go(S::MAP_VIEW);
  d.Run(60);
  d.Go(S::TYCOON);
  d.Run(100);
  d.Go(S::MAP_VIEW);
  // Map time adds up to 90.5 s. If the village visit had reset the timer, it would stand at 30.5 s
  // and the dot would be out.
  d.Run(30.5);
  EXPECT_TRUE(d.TreeLit()) << "60 s before and 30 s after the village visit";
}

TEST(NotificationDots, EnteringTheMapFromTheFamilyViewResetsTheFamilyTimers) {
  Dots e;
  e.Go(S::MAP_VIEW);
  e.Run(60);
  e.Go(S::TREE_VIEW);
  e.Go(S::MAP_VIEW);
  // Without a reset the map time would be 91 s and the dot lit; after the reset it is only 31 s.
  // The next 60 s bring it to 91 s.
  e.Run(31);
  EXPECT_FALSE(e.TreeLit()) << "entering the map from the family view starts again";
  e.Run(60);
  EXPECT_TRUE(e.TreeLit());
}

TEST(NotificationDots, ACardSequenceEndingInTheFamilyViewPutsTheFamilyDotOut) {
  Dots d;
  // Lit by hand, as only the reaction to the end of the sequence is tested. The same call is made
  // in both views, so the current state alone decides the outcome.
  d.manager->SetTreeNotificationActive(true);
  d.Go(S::MAP_VIEW);
  d.manager->OnActionPopUpSequenceEnd();
  EXPECT_TRUE(d.TreeLit()) << "in the map view the dot stays";
  d.Go(S::TREE_VIEW);
  d.manager->OnActionPopUpSequenceEnd();
  EXPECT_FALSE(d.TreeLit());
}

TEST(NotificationDots, AfterAResetTheMapDotStaysOutAtLeast60s) {
  Dots d;
  d.game->Tutorial->IsMapActive = true;
  eng::SceneObject& arrow = d.w.Engine().Scenes().ActiveScene().CreateObject("StageArrow");
  FakeAreas areas;
  areas.arrow = &arrow;
  IMapAreaController::Register(&areas);
  d.manager->ActivateMapNotification(true);
  ASSERT_TRUE(d.MapLit());
  // Puts the dot out and starts the 60 s hold-off, during which even a direct request to light it
  // has no effect.
  d.manager->ResetMapNotification();
  EXPECT_FALSE(d.MapLit());
  d.Run(59.5);
  d.manager->ActivateMapNotification(true);
  EXPECT_FALSE(d.MapLit()) << "held off";
  // Brings the total to 60.25 s. No further request is made, so the manager lights the dot in its
  // own update.
  d.Run(0.75);
  EXPECT_TRUE(d.MapLit()) << "the stage arrow is shown, so the dot lights when the hold-off ends";
  IMapAreaController::Unregister(&areas);
}

TEST(NotificationDots, TheDiceDotNeverLightsBeforeTheBoardIsUnlocked) {
  Dots d;
  FakeDice dice;
  IDiceController::Register(&dice);
  // Long enough to get past the initial delay, so only the lock can be keeping the dot out. After
  // that a single frame is enough for a change of lock or dice count to show.
  d.Run(10);
  EXPECT_FALSE(d.manager->IsDiceNotificationActive()) << "the board is locked";
  d.game->Tutorial->IsDiceRollActive = true;
  d.Run(0.25);
  EXPECT_TRUE(d.manager->IsDiceNotificationActive());
  dice.count = 0;
  d.Run(0.25);
  EXPECT_FALSE(d.manager->IsDiceNotificationActive()) << "no dice left";
  IDiceController::Unregister(&dice);
}

TEST(NotificationDots, TheDiceDotIsFirstRefreshed2sAfterStart) {
  FakeDice dice;
  // Registered before the rig is built, so dice are available from the manager's first frame and
  // the delay is the only thing being waited for.
  IDiceController::Register(&dice);
  Dots e;
  e.game->Tutorial->IsDiceRollActive = true;
  e.Run(1.75);
  EXPECT_FALSE(e.manager->IsDiceNotificationActive());
  e.Run(0.5);
  EXPECT_TRUE(e.manager->IsDiceNotificationActive());
  IDiceController::Unregister(&dice);
}

// Each lighting lengthens the next wait by 60 s up to a cap of 300 s, and the new wait is written
// to the save data at once. The saved list begins with the value before any lighting, so it has
// one item more than the measured waits: 120, 180, 240, 300, 300.
TEST(NotificationDots, TheVillageCountedFamilyIntervalGrowsTo300sAndIsSaved) {
  Dots d;
  d.game->Tutorial->IsTycoonActive = true;
  d.game->Tutorial->TycoonStepsCompleted = true;
  d.Go(S::TYCOON);
  std::vector<float> saved{d.game->Time->TYCOON_TREE_TIMER};
  std::vector<double> fired;
  for (int i = 0; i < 4; ++i) {
    double waited = 0;
    // Advances one frame at a time to measure the wait. The limit of 400 s lies above the longest
    // expected wait and keeps a dot that never lights from looping forever.
    while (!d.TreeLit() && waited < 400) {
      d.Run(kStep);
      waited += kStep;
    }
    fired.push_back(waited);
    // Puts the dot out so that the next interval can be measured.
    d.manager->SetTreeNotificationActive(false);
    saved.push_back(d.game->Time->TYCOON_TREE_TIMER);
  }
  const std::vector<double> expected{120, 180, 240, 300};
  for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(fired[i], expected[i], 0.5) << i;
  EXPECT_EQ(saved, (std::vector<float>{120, 180, 240, 300, 300}));
}

TEST(NotificationDots, TheMapDotLightsAfter90sInTheFamilyViewAndTeasersFollowEvery150s) {
  Dots d;
  std::vector<float> mapCounterSets;
  d.manager->SetMapTimeCounter = [&](float v) { mapCounterSets.push_back(v); };
  d.Run(200);
  EXPECT_FALSE(d.MapLit()) << "the map is locked";
  // Lit by hand while the map is locked, which separates the lock from the dot as the condition
  // for a teaser.
  d.manager->SetMapNotificationActive(true);
  d.Run(200);
  EXPECT_TRUE(d.teasers.empty()) << "no map teaser while the map is locked, even with its dot lit";
  d.manager->SetMapNotificationActive(false);
  d.game->Tutorial->IsMapActive = true;
  // The long waits above took place in the family view, so this round trip gives the map timers a
  // known zero before the start time is taken.
  d.Go(S::MAP_VIEW);
  d.Go(S::TREE_VIEW);  // entering the family view from the map starts the map timers again
  const double start = eng::Time::Now();
  // Stops a quarter second short of 90 s; the next half second crosses the limit.
  d.Run(89.75);
  EXPECT_FALSE(d.MapLit());
  EXPECT_TRUE(mapCounterSets.empty());
  d.Run(0.5);
  ASSERT_TRUE(d.MapLit());
  EXPECT_EQ(mapCounterSets, std::vector<float>{6});
  d.Run(500);
  ASSERT_GE(d.teasers.size(), 3u);
  EXPECT_NEAR(d.teasers[0] - start, 120.25, 0.3) << "just over 30 s after the dot lit";
  EXPECT_NEAR(d.teasers[1] - d.teasers[0], 150.5, 0.6) << "a 120 s cooldown, then a fresh 30 s";
  EXPECT_NEAR(d.teasers[2] - d.teasers[1], 150.5, 0.6);
  EXPECT_EQ(mapCounterSets.size(), 1u) << "the lit dot does not fire again";
}

TEST(NotificationDots, TheAdministrationDotWaitsForTheCabinetToUnlock) {
  Dots d;
  bool unassigned = true;
  // Stands in for the check of unfilled posts, so the test can change the answer between the
  // one-second checks.
  d.manager->CheckUnassignedMinister = [&] { return unassigned; };
  d.Run(5);
  EXPECT_FALSE(d.manager->IsAdminNotificationActive()) << "the cabinet is locked";
  d.game->Tutorial->IsAdministrativeActive = true;
  d.Run(1);
  EXPECT_TRUE(d.manager->IsAdminNotificationActive()) << "checked once a second";
  unassigned = false;
  d.Run(1);
  EXPECT_FALSE(d.manager->IsAdminNotificationActive()) << "every post is filled";
  // A post is open again but the cabinet is locked, so the dot must not come back.
  unassigned = true;
  d.game->Tutorial->IsAdministrativeActive = false;
  d.Run(1);
  EXPECT_FALSE(d.manager->IsAdminNotificationActive());
}

TEST(NotificationDots, TheVillageDotLightsEvery150sAndStartsAgain) {
  Dots d;
  d.Go(S::MAP_VIEW);
  d.Run(200);
  EXPECT_FALSE(d.manager->IsTycoonNotificationActive()) << "the village is locked";
  d.game->Tutorial->IsTycoonActive = true;
  d.game->Tutorial->TycoonStepsCompleted = true;
  // The 200 s spent while the village was locked do not count, otherwise the dot would light at
  // once after unlocking.
  d.Run(149.75);
  EXPECT_FALSE(d.manager->IsTycoonNotificationActive());
  d.Run(0.5);
  ASSERT_TRUE(d.manager->IsTycoonNotificationActive());
  d.Run(100);
  d.manager->SetTycoonNotificationActive(false);
  // The 100 s with the dot lit do not count either: together with these 149.5 s they exceed 150 s,
  // yet the dot is still out.
  d.Run(149.5);
  EXPECT_FALSE(d.manager->IsTycoonNotificationActive()) << "the timer started again when the dot lit";
  d.Run(0.75);
  EXPECT_TRUE(d.manager->IsTycoonNotificationActive());
}

TEST(NotificationBadges, TheBadgeShowsOnEnableWhenADotIsAlreadyLit) {
  Dots d;
  eng::Scene& scene = d.w.Engine().Scenes().ActiveScene();
  eng::SceneObject& holder = scene.CreateObject("BadgeHolder");
  // Inactive while the handler is added and wired, so that activating it later is the enabling
  // under test. The badge is not a child of the holder, so its own active flag shows what the
  // handler did.
  holder.SetActive(false);
  eng::SceneObject& badge = scene.CreateObject("Badge");
  badge.SetActive(false);
  holder.AddComponent<NotificationObjectHandler>()._notificationObject = eng::Ref<eng::SceneObject>(&badge);
  d.manager->SetTycoonNotificationActive(true);
  holder.SetActive(true);
  EXPECT_TRUE(badge.ActiveSelf()) << "the village dot was lit before the badge was enabled";
  d.manager->SetTycoonNotificationActive(false);
  d.Run(1);
  EXPECT_TRUE(badge.ActiveSelf()) << "only disabling hides it";
  holder.SetActive(false);
  EXPECT_FALSE(badge.ActiveSelf());
  holder.SetActive(true);
  EXPECT_FALSE(badge.ActiveSelf()) << "no dot is lit now";
  // No dot is lit at this point, so the event alone is enough to show the badge on an enabled
  // handler.
  NotificationManager::OnTreeNotificationActive->Raise();
  EXPECT_TRUE(badge.ActiveSelf());
}

TEST(NotificationBadges, TheMapBadgeShowsAnOldPortraitAndTheTaunt) {
  Dots d;
  eng::Scene& scene = d.w.Engine().Scenes().ActiveScene();
  eng::SceneObject& canvas = scene.CreateObject("NotificationCanvas");
  eng::SceneObject& badge = scene.CreateObject("Badge", &canvas.GetTransform());
  badge.SetActive(false);
  auto& icon = scene.CreateObject("Icon").AddComponent<eng::Image>();
  auto& text = scene.CreateObject("Text").AddComponent<eng::TextLabel>();
  auto& handler = canvas.AddComponent<NotificationCanvasHandler>();
  handler._notificationObject = eng::Ref<eng::SceneObject>(&badge);
  handler._characterIcon = eng::Ref<eng::Image>(&icon);
  handler._notificationText = eng::Ref<eng::TextLabel>(&text);
  eng::AssetRef<eng::Sprite> old = std::make_shared<eng::Sprite>("OldKing");
  NotificationCanvasHandler::RandomOldMalePortrait = [&] { return old; };
  NotificationManager::OnMapNotificationActive->Raise();
  EXPECT_TRUE(badge.ActiveSelf());
  EXPECT_EQ(icon.GetSprite(), old);
  EXPECT_EQ(text.Text(), "I shall be your devil !!!");
  // The event belongs to the family dot, yet it hides the badge that a map event showed.
  NotificationManager::OnTreeNotificationDeactive->Raise();
  EXPECT_FALSE(badge.ActiveSelf());
  // An empty portrait keeps the badge hidden even though the map event is raised again.
  NotificationCanvasHandler::RandomOldMalePortrait = [] { return eng::AssetRef<eng::Sprite>(); };
  NotificationManager::OnMapNotificationActive->Raise();
  EXPECT_FALSE(badge.ActiveSelf()) << "no portrait, no badge";
  // The hook is static and outlives the test, so it is cleared to keep this portrait source out of
  // later tests.
  NotificationCanvasHandler::RandomOldMalePortrait = nullptr;
}

}  // namespace
