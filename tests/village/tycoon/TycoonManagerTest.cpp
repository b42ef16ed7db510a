// The village's keeper in the game scene: the village built once from its
// template, shown by the court and by the capital check, the low-money hint
// on a closing building tab, the area's placement per view, the info panel's
// pop-up and the prestige pop-up.
#include <gtest/gtest.h>

#include <tuple>

#include "core/neighbours/IPopulationManager.h"
#include "core/neighbours/ITycoonManager.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "presentation/animation/UITabOpenerEffect.h"
#include "tests/village/tycoon/TycoonFixture.h"
#include "village/buildings/BuildingFinder.h"

namespace {

using tycoon_test::TycoonTest;

// Compares by distance, with a tolerance of 0.01 for rounding in the transforms. Angles are not
// wrapped: 360 and 0 degrees count as 360 apart, so an expected angle must be given in the form
// that EulerAngles returns.
bool Near(eng::Vec3 a, eng::Vec3 b) {
  return (a - b).Magnitude() < 1e-2f;
}

TEST_F(TycoonTest, TheVillageIsBuiltOnceUnderItsAreaAndTheCourtShowsIt) {
  Build();
  EXPECT_EQ(w_.FindAll<BuildingFinder>(true).size(), 1u);
  // Build has already made the village; a second call must find it and leave the scene with one
  // finder.
  T().manager.CreateTycoonMap();
  EXPECT_EQ(w_.FindAll<BuildingFinder>(true).size(), 1u) << "the copy is made once";
  EXPECT_FALSE(T().village.buildings.empty());
  EXPECT_EQ(Village().GetTransform().Parent(), &T().area.GetTransform());
  ASSERT_EQ(ITycoonManager::Current(), &T().manager);

  // The village is hidden before each of the two ways of showing it, so that each one has to do
  // the work itself.
  T().manager.SetMapActive(false);
  EXPECT_FALSE(Village().ActiveSelf());
  ITycoonManager::Current()->SetMapActive(true);
  EXPECT_TRUE(Village().ActiveSelf()) << "the court's unlock shows it";
  T().manager.SetMapActive(false);
  IPopulationManager::OnTycoonActive->Raise();
  EXPECT_TRUE(Village().ActiveSelf()) << "the population's unlock shows it";
}

// The parameters are whether the player owns the capital and whether the save already marks the
// village as active.
class CapitalCheck : public TycoonTest, public ::testing::WithParamInterface<std::tuple<bool, bool>> {};

TEST_P(CapitalCheck, RunsHalfAnUnscaledSecondAfterStart) {
  const auto [ownsCapital, alreadyActive] = GetParam();
  // Only an owner whose village is not yet active gets the raise: (true, false) expects 1, (true,
  // true) and (false, false) expect 0.
  const int expected = ownsCapital && !alreadyActive ? 1 : 0;
  int raised = 0;
  // Added before Build so that a raise during the build would be counted too. The event is static
  // and the handler refers to a local, so it must be removed before the test ends.
  const auto s = IPopulationManager::OnTycoonActive->Add([&] { ++raised; });
  Build([&](GameData& game) {
    Lands(100, ownsCapital);
    game.Tutorial->IsTycoonActive = alreadyActive;
  });
  // Hidden by hand, so that the village can only be showing later because the raise showed it.
  T().manager.SetMapActive(false);
  eng::Time::SetTimeScale(0);  // the check follows real time
  // The two waits bracket the half second: 0.4 s is short of it and 0.6 s is past it. The frame
  // run by Build comes on top, so the first wait needs its margin.
  w_.Seconds(0.4);
  EXPECT_EQ(raised, 0) << "not yet";
  w_.Seconds(0.2);
  EXPECT_EQ(raised, expected);
  // The check sets the flag for an owner and never clears it: it ends true for (true, false) and
  // (true, true), and false for (false, false).
  EXPECT_EQ(Game().Tutorial->IsTycoonActive, ownsCapital || alreadyActive);
  EXPECT_EQ(Village().ActiveSelf(), expected == 1) << "the raise shows the village";
  w_.Seconds(2);
  EXPECT_EQ(raised, expected) << "once";
  IPopulationManager::OnTycoonActive->Remove(s);
  // The time scale is static like the event, so it is put back for whatever runs next.
  eng::Time::SetTimeScale(1);
}

INSTANTIATE_TEST_SUITE_P(OwnerAndVillage, CapitalCheck,
                         ::testing::Values(std::tuple{true, false}, std::tuple{true, true},
                                           std::tuple{false, false}));

TEST_F(TycoonTest, ClosingABuildingTabInTheVillageShowsTheLowMoneyHintAtMostThreeTimes) {
  struct Case {
    const char* what;
    GameStates state;
    bool stepsCompleted;
    int count;
    double money;
    bool flag, shows;
  };
  // The first case meets every condition and each later one changes a single field of it, so a
  // failure points at one condition. The limit is exclusive: 24999 shows the hint, 25000 does not.
  const Case cases[] = {
      {"money just short", GameStates::TYCOON, true, 0, 24999, true, true},
      {"money of exactly the limit", GameStates::TYCOON, true, 0, 25000, true, false},
      {"the family view", GameStates::TREE_VIEW, true, 0, 24999, true, false},
      {"the village tutorial running", GameStates::TYCOON, false, 0, 24999, true, false},
      {"the flag cleared", GameStates::TYCOON, true, 0, 24999, false, false},
      {"shown twice before", GameStates::TYCOON, true, 2, 24999, true, true},
      {"shown three times", GameStates::TYCOON, true, 3, 24999, true, false},
  };
  // One village serves all the cases, so each round has to write every field the hint depends on;
  // a shown hint changes the count and the flag.
  Build();
  TutorialData& tutorial = *Game().Tutorial;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    rig_->To(c.state);
    // The wait comes before the fields are written, so nothing that happens during it can alter
    // the case's values.
    w_.Seconds(5);  // a hint of the case before has gone
    tutorial.TycoonStepsCompleted = c.stepsCompleted;
    tutorial.TreeBackInfoActivatedCount = c.count;
    tutorial.CanTreeBackInfoActivate = c.flag;
    FirstLand().SetMoney(c.money);
    ASSERT_FALSE(T().treeBackInfo.IsShowing());
    UITabOpenerEffect::OnTabClose->Raise();
    w_.Frames(1);
    EXPECT_EQ(T().treeBackInfo.IsShowing(), c.shows);
    EXPECT_EQ(T().treeBackInfo._infoPanel->ActiveSelf(), c.shows);
    // A shown hint adds one to the count, 2 becoming 3 in the sixth case, and a refused one leaves
    // it alone.
    EXPECT_EQ(tutorial.TreeBackInfoActivatedCount, c.count + (c.shows ? 1 : 0));
    // Showing uses up the flag; a refusal keeps it as the case set it.
    EXPECT_EQ(tutorial.CanTreeBackInfoActivate, c.flag && !c.shows);
  }
}

TEST_F(TycoonTest, TheHintsFlagReturnsAfterSeventyFiveSecondsOfPlayInTheVillage) {
  // Both values are in the save before the village is built, so the tutorial's steps do not hold
  // the hint back.
  Build([](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
  });
  rig_->To(GameStates::TYCOON);
  TutorialData& tutorial = *Game().Tutorial;
  // Well below the limit of 25000, so the money never decides the outcome in this test.
  FirstLand().SetMoney(100);
  for (int shown = 1; shown <= 3; ++shown) {
    SCOPED_TRACE(shown);
    ASSERT_TRUE(tutorial.CanTreeBackInfoActivate);
    UITabOpenerEffect::OnTabClose->Raise();
    EXPECT_EQ(tutorial.TreeBackInfoActivatedCount, shown);
    EXPECT_FALSE(tutorial.CanTreeBackInfoActivate);
    // Money, view and count would still allow a hint here, as only one to three have been shown;
    // the second close is refused and the count stays.
    UITabOpenerEffect::OnTabClose->Raise();
    EXPECT_EQ(tutorial.TreeBackInfoActivatedCount, shown) << "not again before the flag returns";
    if (shown < 3) {
      // 74 s is just short of the 75 and the 2 s after it pass the mark, so the flag has returned
      // when the next round asserts it.
      w_.Seconds(74);
      EXPECT_FALSE(tutorial.CanTreeBackInfoActivate);
      w_.Seconds(2);
    }
  }
  // More than twice the usual 75 s, so a flag that was merely late would have returned.
  w_.Seconds(200);
  EXPECT_FALSE(tutorial.CanTreeBackInfoActivate) << "the flag stays clear after three hints";
  // Setting the flag by hand leaves the count of three as the one condition that can refuse the
  // hint.
  tutorial.CanTreeBackInfoActivate = true;
  UITabOpenerEffect::OnTabClose->Raise();
  EXPECT_EQ(tutorial.TreeBackInfoActivatedCount, 3) << "a fourth hint never shows";
}

TEST_F(TycoonTest, TheAreaStandsFarBelowExceptInTheVillageViewAndAnnouncesEachMove) {
  int moves = 0;
  // Added before Build, so that the count of 0 below covers the placement on creation. It refers
  // to a local and has to be removed at the end.
  const auto s = TycoonAreaController::OnPositionChanged->Add([&] { ++moves; });
  Build();
  eng::Transform& area = T().area.GetTransform();
  EXPECT_TRUE(Near(area.Position(), {0, -400, 0}));
  EXPECT_TRUE(Near(area.EulerAngles(), {0, 315, 0})) << area.EulerAngles().y;
  EXPECT_EQ(moves, 0) << "the placement on creation is not announced";
  rig_->To(GameStates::TYCOON);
  EXPECT_TRUE(Near(area.Position(), {0, 2, 0}));
  EXPECT_EQ(moves, 1);
  // The village is a child of the area, which stands at height 2 here, yet its own world height is
  // 0: its local pose makes up for the area's. Moving the area in this view therefore shifts the
  // village off its layout.
  EXPECT_TRUE(Near(Village().GetTransform().Position(), {2000, 0, 0}))
      << "in the village view the village stands where it is laid out";
  EXPECT_TRUE(Near(Village().GetTransform().EulerAngles(), {0, 0, 0}));
  rig_->To(GameStates::MAP_VIEW);
  EXPECT_TRUE(Near(area.Position(), {0, -400, 0}));
  EXPECT_EQ(moves, 2);
  TycoonAreaController::OnPositionChanged->Remove(s);
}

TEST_F(TycoonTest, TheInfoPanelPopsUpForThreePointEightSecondsAndATapDoesNotRestartIt) {
  Build();
  eng::SceneObject& panel = *T().villageInfo._infoPanel;
  ASSERT_FALSE(panel.ActiveSelf());
  T().villageInfo.OnClick();
  // The waits add up to the times named below: 0.2, 1.0, 3.7 and 3.9 s after the first click.
  w_.Seconds(0.2);
  EXPECT_TRUE(panel.ActiveSelf());
  w_.Seconds(0.8);
  EXPECT_NEAR(panel.GetTransform().LocalScale().x, 1, 1e-4) << "grown and showing";
  // If this tap restarted the pop-up, it would last until 4.8 s and the check at 3.9 s would still
  // find it.
  T().villageInfo.OnClick();  // at 1 s
  w_.Seconds(2.7);
  EXPECT_TRUE(panel.ActiveSelf()) << "at 3.7 s it still shrinks";
  w_.Seconds(0.2);
  EXPECT_FALSE(panel.ActiveSelf()) << "gone at 3.8 s: the tap did not restart it";
  EXPECT_FALSE(T().villageInfo.IsShowing());
}

TEST_F(TycoonTest, DecliningThePrestigePopUpPutsItBehindItsIconAndAcceptingDoesNothing) {
  Build();
  eng::SceneObject& popUp = *T().prestige.PrestigePopUp;
  eng::SceneObject& icon = *T().prestige.PrestigeIcon;
  T().prestige.ActivatePrestigePopUp();
  // Hidden by hand so that both outcomes can be seen: accepting must leave the icon hidden and
  // declining must bring it back.
  icon.SetActive(false);
  T().prestige.AcceptPrestige();
  EXPECT_TRUE(popUp.ActiveSelf());
  EXPECT_FALSE(icon.ActiveSelf());
  T().prestige.DeclinePrestige();
  EXPECT_FALSE(popUp.ActiveSelf());
  EXPECT_TRUE(icon.ActiveSelf());
}

}  // namespace
