/*
 * Drives the play-time manager frame by frame and checks when its timers fire, pause, reset and
 * get saved. Timers builds the core scene and runs one frame; a test then picks a view with To(),
 * advances the world and reads the counters in the current GameData. That first frame has already
 * counted 1/64 s for timers that run in the main menu, which is why some frame counts below are
 * one short. Since 1/64 is exact in binary, sums stay exact and a limit can be tested to the
 * single frame, which separates timers that fire on reaching a limit from those that must exceed
 * it.
 */
#include "core/time/PlayTimeManager.h"

#include <gtest/gtest.h>

#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "core/save/GameData.h"
#include "core/save/GameProgressData.h"
#include "core/save/MapData.h"
#include "core/save/MissionData.h"
#include "core/save/TimeData.h"
#include "core/save/TutorialData.h"
#include "core/scene/BuildCoreObjects.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "core/util/Utility.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/FrameClock.h"

namespace {

using S = GameStates;

// The core of the game scene after its first frame (a new game in MAIN_MENU,
// frames of 1/64 s), with the low-income hook counting its calls.
struct Timers {
  // The hook is replaced before the first frame runs, so no low-income event can go uncounted.
  explicit Timers(eng::testing::TestWorld& w) : core(BuildCoreObjects(w.NewScene("GameScene"))) {
    PlayTimeManager::RaiseLowPersonEvent = [this] { ++lowIncomeCards; };
    w.Frames(1);
  }
  // Dereferences the global pointer on each call instead of caching it, so it follows the game of
  // the current start and needs one to be loaded.
  GameData& Game() const { return *GlobalVariables::GameData.Get(); }
  TimeData& Time() const { return *Game().Time; }
  PlayTimeManager& manager() { return core.playTime; }
  void To(S state) { core.states.ChangeState(state); }

  CoreObjects core;
  int lowIncomeCards = 0;
};

constexpr int kFramesPerSecond = 64;

TEST(PlayTimeManager, LowIncomeCardsComeAfterJustOver120SecondsThenEveryJustOver180) {
  eng::testing::TestWorld w;
  Timers t(w);
  t.To(S::TREE_VIEW);
  ASSERT_TRUE(t.core.time.IsTimeActive());
  // 120 s is 7680 frames, which takes the counter from 60 to exactly 180. That is not yet more
  // than 180, so the card comes one frame later.
  w.Frames(120 * kFramesPerSecond);
  EXPECT_EQ(t.lowIncomeCards, 0) << "the timer starts at 60 and needs more than 180";
  w.Frames(1);
  EXPECT_EQ(t.lowIncomeCards, 1);
  // The counter restarted from 0, not from 60, so the second card needs the full 180 s plus one
  // frame.
  w.Frames(180 * kFramesPerSecond);
  EXPECT_EQ(t.lowIncomeCards, 1);
  w.Frames(1);
  EXPECT_EQ(t.lowIncomeCards, 2);
}

TEST(PlayTimeManager, PopUpsStoppedTimeAndOtherViewsPauseTheLowIncomeTimerWithoutResettingIt) {
  eng::testing::TestWorld w;
  Timers t(w);
  bool popUp = false;
  PopUpQuery::SetSource([&popUp] { return popUp; });
  t.To(S::TREE_VIEW);
  w.Frames(60 * kFramesPerSecond);
  // A pop-up, time stopped (by a panel or by hand) and the map view each hold it.
  popUp = true;
  // Each of the three holds lasts 100 s. Had a single one been counted, the timer would have gone
  // from 120 past 180 and raised a card.
  w.Seconds(100);
  popUp = false;
  t.core.time.StopTime();
  w.Seconds(100);
  t.core.time.PlayTime();
  t.To(S::MAP_VIEW);
  w.Seconds(100);
  t.To(S::TREE_VIEW);
  EXPECT_EQ(t.lowIncomeCards, 0);
  EXPECT_FLOAT_EQ(t.manager()._lowIncomeActionCounter, 120) << "60 at start plus 60 s of family-view time";
  // 120 + 60 = 180 is still not enough; the extra frame exceeds the limit.
  w.Frames(60 * kFramesPerSecond + 1);
  EXPECT_EQ(t.lowIncomeCards, 1);
}

TEST(PlayTimeManager, WithoutTheDecisionEngineTheLowIncomeTimerStillRuns) {
  eng::testing::TestWorld w;
  Timers t(w);
  PlayTimeManager::RaiseLowPersonEvent = {};
  t.To(S::TREE_VIEW);
  w.Frames(120 * kFramesPerSecond + 1);
  // The counter goes back to 0 in the frame the event falls due even with an empty hook. The empty
  // hook has to be skipped, since calling it would be an error.
  EXPECT_FLOAT_EQ(t.manager()._lowIncomeActionCounter, 0);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Exception), 0) << w.Logs().Dump();
}

TEST(PlayTimeManager, RivalCaptureTimerRunsOnlyInTheMapViewAndStandsWhileACaptureIsDue) {
  eng::testing::TestWorld w;
  Timers t(w);
  // One land (the first land of a new game): land group 1, "AIAttackCounter_1" = 420 s.
  ASSERT_EQ(t.Game().Map->GetLandList(KingdomFamily::DERADUR).size(), 1u);
  EXPECT_FLOAT_EQ(t.manager().GetAIAttackCounter(), 420);
  t.To(S::TREE_VIEW);
  // 500 s is longer than the 420 s interval, so a timer that ran outside the map view would be
  // noticed.
  w.Seconds(500);
  EXPECT_FLOAT_EQ(t.Time().LandCaptureCounter, 0);
  EXPECT_FLOAT_EQ(t.Time().MapTime, 0);
  t.To(S::MAP_VIEW);
  // 420 * 64 - 1 = 26879 frames leave the counter 1/64 s short of the interval.
  w.Frames(420 * kFramesPerSecond - 1);
  EXPECT_FALSE(t.manager().CanLandTaken);
  w.Frames(1);
  // CanLandTaken is a handshake: the manager sets it and zeroes the counter, then waits until the
  // map clears it. Leaving it set would stop further captures.
  EXPECT_TRUE(t.manager().CanLandTaken) << "at the interval (reached, not exceeded)";
  EXPECT_FLOAT_EQ(t.Time().LandCaptureCounter, 0);
  w.Seconds(100);
  EXPECT_FLOAT_EQ(t.Time().LandCaptureCounter, 0) << "stands while the capture is due";
  // Map time is independent of the capture: 420 s before it was due plus 100 s while it waited.
  EXPECT_NEAR(t.Time().MapTime, 520, 0.01);
  // The map takes the capture: the timer runs again.
  t.manager().CanLandTaken = false;
  w.Seconds(10);
  EXPECT_NEAR(t.Time().LandCaptureCounter, 10, 0.01);
}

TEST(PlayTimeManager, RivalCaptureIntervalFollowsTheLandGroupOrIs300WithoutItsRow) {
  eng::testing::TestWorld w;
  Timers t(w);
  // Sixteen more lands: the player's 17 lands are a later land group, with a shorter interval.
  auto& lands = *t.Game().Map->LandList;
  // Sixteen lands change family and join the one the player starts with, giving the 17 used for
  // the group lookup below.
  int taken = 0;
  for (auto& land : lands)
    if (land->Family != KingdomFamily::DERADUR && taken < 16) {
      land->Family = KingdomFamily::DERADUR;
      ++taken;
    }
  ASSERT_EQ(taken, 16);
  const int group = Utility::GetLandGroupIndex(17);
  // If 17 lands still fell into group 1, the test would read the same row as a new game and prove
  // nothing about the group.
  ASSERT_GT(group, 1);
  const float interval = t.core.data.GetFloatData("AIAttackCounter_" + std::to_string(group))->Value;
  EXPECT_LT(interval, 420);
  EXPECT_FLOAT_EQ(t.manager().GetAIAttackCounter(), interval);
  // A content without the row.
  t.core.data.Data = std::make_shared<SpreadsheetContainer>("Empty");
  // With an empty container the row lookup finds nothing, and the getter answers with its constant
  // instead of failing.
  EXPECT_FLOAT_EQ(t.manager().GetAIAttackCounter(), 300);
}

TEST(PlayTimeManager, DiplomacyCooldownsCountInEveryViewAndEndAtTheirLimits) {
  eng::testing::TestWorld w;
  Timers t(w);
  TimeData& time = t.Time();
  // The flags are set after the first frame, so these cooldowns start from exactly 0 and their
  // frame counts need no correction.
  time.IsMoneyCounterActive = true;
  time.IsPopulationCounterActive = true;
  time.IsRecruitCounterActive = true;
  w.Frames(60 * kFramesPerSecond - 1);  // in the main menu
  EXPECT_TRUE(time.IsRecruitCounterActive);
  // Frame 3840 brings the recruit counter to exactly 60. Reaching the limit is enough here, and
  // the counter is zeroed together with its flag.
  w.Frames(1);
  EXPECT_FALSE(time.IsRecruitCounterActive) << "60 s reached";
  EXPECT_FLOAT_EQ(time.DiplomacyRecruitCounter, 0);
  t.To(S::MAP_VIEW);
  // Money and population already hold 60 s from the main menu, so 240 s more would reach their 300
  // s limit; one frame is left out.
  w.Frames(240 * kFramesPerSecond - 1);
  EXPECT_TRUE(time.IsMoneyCounterActive);
  // 1/64 s remains, which is shown as zero although the cooldown is still active. Code that needs
  // to know whether it is over must read the flag, not the text.
  EXPECT_EQ(t.manager().GetRemaningMoneyTime(), "0:00");
  w.Frames(1);
  EXPECT_FALSE(time.IsMoneyCounterActive);
  EXPECT_FALSE(time.IsPopulationCounterActive);
  EXPECT_FLOAT_EQ(time.DiplomacyMoneyCounter, 0);
  w.Seconds(10);
  EXPECT_FLOAT_EQ(time.DiplomacyMoneyCounter, 0) << "a cooldown that is over stands";
}

TEST(PlayTimeManager, RemainingCooldownTimesAreWholeMinutesAndSeconds) {
  eng::testing::TestWorld w;
  Timers t(w);
  TimeData& time = t.Time();
  // No frame runs after these assignments, so the texts come from the values alone. Fractions are
  // cut, not rounded: 300 - 295.5 = 4.5 gives "0:04" and 60 - 10.25 = 49.75 gives "0:49".
  time.DiplomacyMoneyCounter = 295.5f;
  time.DiplomacyPopulationCounter = 0;
  time.DiplomacyRecruitCounter = 10.25f;
  EXPECT_EQ(t.manager().GetRemaningMoneyTime(), "0:04");
  EXPECT_EQ(t.manager().GetRemaningPopulationTime(), "5:00");
  EXPECT_EQ(t.manager().GetRemaningRecruitTime(), "0:49");
  EXPECT_FLOAT_EQ(t.manager().DiceBoardActivationTime(), 1200);
}

TEST(PlayTimeManager, ADiplomacyCooldownContinuesAfterTheNextStart) {
  eng::testing::TestWorld w;
  {
    Timers t(w);
    t.Time().IsMoneyCounterActive = true;
    t.Time().DiplomacyMoneyCounter = 290;
  }
  w.Restart(3600);  // quitting saves
  Timers t(w);
  ASSERT_TRUE(t.Time().IsMoneyCounterActive);
  // The 3600 passed to Restart adds nothing to the cooldown: it resumes at 290 and gains just the
  // frame run by the Timers constructor. The 9.98 s left are shown as "0:09".
  EXPECT_FLOAT_EQ(t.Time().DiplomacyMoneyCounter, 290 + 1.0f / kFramesPerSecond) << "the first frame counted";
  EXPECT_EQ(t.manager().GetRemaningMoneyTime(), "0:09");
  // 10 s are 640 frames. One ran in the constructor and 638 run here, so the next is the 640th and
  // ends the cooldown.
  w.Frames(10 * kFramesPerSecond - 2);
  EXPECT_TRUE(t.Time().IsMoneyCounterActive);
  w.Frames(1);
  EXPECT_FALSE(t.Time().IsMoneyCounterActive) << "ended 10 s after the start, in the main menu";
}

TEST(PlayTimeManager, ViewTimesCountInTheirViewsOnly) {
  eng::testing::TestWorld w;
  Timers t(w);
  w.Seconds(5);
  t.To(S::TREE_VIEW);
  w.Seconds(2);
  t.To(S::TYCOON);
  w.Seconds(3);
  t.To(S::ADMINISTRATIVE_VIEW);
  w.Seconds(7);
  // The 5 s in the main menu and 7 s in the administrative view must not show up in these sums.
  // The tolerance of 0.02 is a little over one frame.
  EXPECT_NEAR(t.Time().TreeTime, 2, 0.02);
  EXPECT_NEAR(t.Time().TycoonTime, 3, 0.02);
  EXPECT_FLOAT_EQ(t.Time().MapTime, 0);
}

TEST(PlayTimeManager, PlayTimeIsReadAtStartAndWrittenEveryTenSeconds) {
  eng::testing::TestWorld w;
  {
    Timers t(w);
    t.Game().SetFloat(PlayTimeManager::kPlayTimeKey, 0);
    // With the constructor's frame this makes 639, one short of 10 s. The fallback of -1 tells a
    // missing key from a stored 0.
    w.Frames(10 * kFramesPerSecond - 2);
    EXPECT_FLOAT_EQ(t.Game().GetFloat(PlayTimeManager::kPlayTimeKey, -1), 0);
    w.Frames(1);
    EXPECT_FLOAT_EQ(t.Game().GetFloat(PlayTimeManager::kPlayTimeKey, -1), 10) << "the 10th second played";
    w.Frames(10 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(t.Game().GetFloat(PlayTimeManager::kPlayTimeKey, -1), 20);
    w.Frames(5 * kFramesPerSecond);
    EXPECT_FLOAT_EQ(t.manager().PlayTime, 25);
  }
  w.Restart();
  Timers t(w);
  // Play time had reached 25 s, but the key was last written at 20 s, so the 5 s after that are
  // lost on restart.
  EXPECT_FLOAT_EQ(t.manager().PlayTime, 20 + 1.0f / kFramesPerSecond) << "the saved 20 s, then one frame";
}

TEST(PlayTimeManager, MissionMultiplierRisesAfterEachStretchOfJustOver30Seconds) {
  eng::testing::TestWorld w;
  Timers t(w);
  int changes = 0;
  PlayTimeManager::OnMissionMultiplierChange->Add([&changes] { ++changes; });
  w.Seconds(40);
  EXPECT_FLOAT_EQ(t.Game().Mission->MissionMultiplierCount, 0) << "missions not activated";
  t.Game().Tutorial->MissionsActivated = true;
  // The 40 s before activation left nothing in the timer: a full 30 s pass without a rise, and the
  // next frame exceeds the limit.
  w.Frames(30 * kFramesPerSecond);
  EXPECT_FLOAT_EQ(t.Game().Mission->MissionMultiplierCount, 0);
  w.Frames(1);
  EXPECT_FLOAT_EQ(t.Game().Mission->MissionMultiplierCount, 1);
  // The timer restarts from 0 after a rise, so the second stretch again takes 1920 frames plus
  // one.
  w.Frames(30 * kFramesPerSecond + 1);
  EXPECT_FLOAT_EQ(t.Game().Mission->MissionMultiplierCount, 2);
  EXPECT_EQ(changes, 2);
}

TEST(PlayTimeManager, ReturnHintIsOfferedAfterJustOver75SecondsAtMostThreeTimes) {
  eng::testing::TestWorld w;
  Timers t(w);
  TutorialData& tutorial = *t.Game().Tutorial;
  tutorial.CanTreeBackInfoActivate = false;
  w.Seconds(100);
  EXPECT_FLOAT_EQ(tutorial.TreeBackInfoActivatedCounter, 0) << "the village is not open yet";
  tutorial.IsTycoonActive = true;
  tutorial.TycoonStepsCompleted = true;
  // Both village flags are set by now. The counter starts from 0 and reaches exactly 75 s, which
  // does not yet exceed the limit.
  w.Frames(75 * kFramesPerSecond);
  EXPECT_FALSE(tutorial.CanTreeBackInfoActivate);
  w.Frames(1);
  EXPECT_TRUE(tutorial.CanTreeBackInfoActivate);
  EXPECT_FLOAT_EQ(tutorial.TreeBackInfoActivatedCounter, 0);
  w.Seconds(100);
  EXPECT_FLOAT_EQ(tutorial.TreeBackInfoActivatedCounter, 0) << "waits while the hint is offered";
  // The village showed it three times: no more.
  tutorial.CanTreeBackInfoActivate = false;
  tutorial.TreeBackInfoActivatedCount = 3;
  // 100 s would be enough for another offer, so it is the count of three that holds it back.
  w.Seconds(100);
  EXPECT_FALSE(tutorial.CanTreeBackInfoActivate);
}

TEST(PlayTimeManager, OneSecondStepCountsDurationsByViewAndUnlockedModes) {
  eng::testing::TestWorld w;
  Timers t(w);
  t.Game().progressData = nullptr;
  int updates = 0;
  GameProgressData::OnTimerUpdated->Add([&updates] { ++updates; });
  t.To(S::TREE_VIEW);
  // The 1/64 s left over from the first frame is carried along but never adds up to another second
  // here, so n seconds give n steps.
  w.Seconds(3);
  ASSERT_TRUE(t.Game().progressData) << "created when the save has none";
  // Taken after the steps have run, because the object did not exist before the first one.
  GameProgressData& p = *t.Game().progressData;
  EXPECT_EQ(p.total_duration, 3);
  EXPECT_EQ(p.tree_duration, 3);
  EXPECT_EQ(p.game_type, "tree");
  EXPECT_EQ(p.tree_duration_since_dice_unlocked, 0);
  EXPECT_EQ(updates, 3);

  t.Game().Tutorial->IsDiceRollActive = true;
  t.Game().Tutorial->IsTycoonActive = true;
  t.To(S::MAP_VIEW);
  w.Seconds(2);
  t.To(S::ROLL_DICE);
  w.Seconds(1);
  t.To(S::TYCOON);
  w.Seconds(1);
  t.To(S::ADMINISTRATIVE_VIEW);
  w.Seconds(1);
  // 3 s in the family view plus 2 + 1 + 1 + 1 s after the unlock. The "since" totals count just
  // those last 5 s, including the one in the administrative view.
  EXPECT_EQ(p.total_duration, 8);
  EXPECT_EQ(p.total_duration_since_dice_unlocked, 5);
  EXPECT_EQ(p.total_duration_since_tycoon_unlocked, 5);
  EXPECT_EQ(p.map_duration, 2);
  EXPECT_EQ(p.map_duration_since_dice_unlocked, 2);
  EXPECT_EQ(p.map_duration_since_tycoon_unlocked, 2);
  EXPECT_EQ(p.dice_duration_since_dice_unlocked, 1);
  EXPECT_EQ(p.dice_duration_since_tycoon_unlocked, 1);
  EXPECT_EQ(p.tycoon_duration_since_tycoon_unlocked, 1);
  EXPECT_EQ(p.game_type, "tycoon") << "other views leave the type as it was";
}

TEST(PlayTimeManager, AFrameLongerThanASecondRunsTheOneSecondStepOnce) {
  eng::testing::TestWorld w;
  Timers t(w);
  const int before = t.Game().progressData->total_duration;
  const float carried = t.manager().delta;
  // Keeps the carried fraction plus 0.5 below one second, so the expected remainder needs no
  // wrap-around.
  ASSERT_LT(carried, 0.5f);
  // The clock caps a frame at MaxDelta; raising the cap lets the 3.5 s frame through whole.
  w.Engine().Clock().MaxDelta = 4;
  w.Frames(1, 3.5f);
  EXPECT_EQ(t.Game().progressData->total_duration, before + 1);
  EXPECT_FLOAT_EQ(t.manager().delta, carried + 0.5f)
      << "the whole seconds past the first are dropped, the fraction kept";
}

// Frames of 1/60 s, which a float sum of hundreds of thousands of seconds
// rounds to 1/32 s or to nothing, and which a one-second counter that drops
// its fraction counts as 61 to the second.
TEST(PlayTimeManager, PlayViewAndAnalyticsTimesKeepThePaceOfTheClock) {
  eng::testing::TestWorldOptions options;
  options.dt = 1.0f / 60;
  eng::testing::TestWorld w(options);
  Timers t(w);
  const int seconds = t.Game().progressData->total_duration;
  struct Case {
    S state;
    // A pointer to member lets one loop check three different view fields.
    float TimeData::*view;
    double start;
  };
  for (const Case& c :
       {Case{S::TREE_VIEW, &TimeData::TreeTime, 300000}, Case{S::MAP_VIEW, &TimeData::MapTime, 530000},
        Case{S::TYCOON, &TimeData::TycoonTime, 530000}}) {
    SCOPED_TRACE(c.start);
    t.To(c.state);
    t.manager().PlayTime = c.start;
    t.Time().*c.view = static_cast<float>(c.start);
    w.Frames(60 * 60);
    // Near 300000 floats lie 1/32 s apart, so adding 1/60 rounds up and 3600 frames would give
    // 112.5 s. Near 530000 the spacing is 1/16 s and the same addition is lost. Summing in a float
    // therefore fails this tolerance.
    EXPECT_NEAR(t.manager().PlayTime, c.start + 60, 1e-3) << "a minute of frames is a minute";
    // 0.07 leaves room for one float step of 1/16 s at these values.
    EXPECT_NEAR(t.Time().*c.view, c.start + 60, 0.07) << "the saved view time, a float";
  }
  w.Frames(10 * 60);
  EXPECT_FLOAT_EQ(t.Game().GetFloat(PlayTimeManager::kPlayTimeKey, -1),
                  static_cast<float>(t.manager().PlayTime))
      << "written as a float";
  EXPECT_EQ(t.Game().progressData->total_duration - seconds, 3 * 60 + 10) << "one step per 60 frames";
}

TEST(PlayTimeManager, ClosedDecisionPopUpsCountTheViewsAnsweredQuestions) {
  // The event outlives the world, whose manager leaves it at the end.
  eng::Event<> closed;
  eng::testing::TestWorld w;
  Timers t(w);
  t.manager().ActionPopUpClosed().Follow(closed);
  int actions = 0;
  GameProgressData::OnActionDone->Add([&actions] { ++actions; });
  GameProgressData& p = *t.Game().progressData;
  t.To(S::TREE_VIEW);
  closed.Raise();
  closed.Raise();
  t.To(S::MAP_VIEW);
  closed.Raise();
  t.To(S::TYCOON);
  closed.Raise();
  // The closing in the village view adds to neither counter, yet it is among the four actions.
  EXPECT_EQ(p.tree_questions_answered, 2);
  EXPECT_EQ(p.map_questions_answered, 1);
  EXPECT_EQ(actions, 4) << "every closing is a completed action";
}

}  // namespace
