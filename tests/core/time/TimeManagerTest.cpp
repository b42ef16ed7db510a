/*
 * Exercises the game calendar: how frames become days, what holds it, and what a new day sets off,
 * namely the date and year events and the loan check. Build assembles a small family view with
 * fake parts and leaves time playing on day 1 with no day progress, so three further frames make
 * one day. Tests then change the state, the panel, the button or the loan data, advance the world
 * and read the date from the shared GameData. Cards and money pass through static hooks that Build
 * points at the test's Calendar.
 */
#include "core/time/TimeManager.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "core/time/PopUpQuery.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"

namespace {

using S = GameStates;

// The time button: a manual stop flag and a count of icon refreshes.
class FakeTimeButton : public eng::Component, public ITimeHandler {
 public:
  // Public so that a test can press the button by plain assignment.
  bool manualStop = false;
  int iconUpdates = 0;
  bool IsManualTimeStop() const override { return manualStop; }
  void UpdateIcon() override { ++iconUpdates; }
};

struct Calendar {
  std::shared_ptr<GameData> game;
  GameStateManager* states = nullptr;
  TimeManager* time = nullptr;
  FakeTimeButton* button = nullptr;
  eng::SceneObject* memberPanel = nullptr;
  std::vector<std::pair<std::string, double>> raised;  // card name, income change
  double totalMoney = 0;
};

// A running family view: state machine, calendar, time button, one panel
// (inactive), the loan cards and the two hooks of the loan check.
void Build(eng::testing::TestWorld& w, Calendar& c) {
  c.game = std::make_shared<GameData>();
  c.game->Time = std::make_shared<TimeData>();
  c.game->Resource = std::make_shared<ResourceData>();
  c.game->Family = std::make_shared<FamilyData>();
  // Set before the managers are created, so they find this game and its date when they start.
  GlobalVariables::GameData = c.game;
  auto& scene = w.NewScene();
  auto& root = scene.CreateObject("Managers");
  root.AddComponent<GameStateController>();
  c.states = &root.AddComponent<GameStateManager>();
  c.time = &root.AddComponent<TimeManager>();
  c.button = &scene.CreateObject("TimeButton").AddComponent<FakeTimeButton>();
  c.memberPanel = &scene.CreateObject("CharacterCanvas");
  c.memberPanel->SetActive(false);
  // The slot is typed as a plain component while the manager needs ITimeHandler, so the fake has
  // to be both.
  c.time->_timeHandler = eng::Ref<eng::Component>(c.button);
  c.time->_characterCanvas = eng::Ref<eng::SceneObject>(c.memberPanel);
  c.time->LoanFailed = std::make_shared<eng::Asset>("LoanFailed");
  c.time->LoanPayed = std::make_shared<eng::Asset>("LoanPayed");
  // Both hooks keep a reference to c. The Calendar is therefore filled in place and has to stay at
  // its address while frames run.
  TimeManager::TotalMoneySource = std::function<double()>([&c] { return c.totalMoney; });
  TimeManager::RaiseKingAction = std::function<void(const eng::AssetRef<eng::Asset>&, double)>(
      [&c](const eng::AssetRef<eng::Asset>& card, double change) {
        c.raised.emplace_back(card->Name(), change);
      });
  // Lets the components go through their start before the state changes and time is played. It
  // happens outside the family view, so the day counter is still 0 afterwards.
  w.Frames(1);
  c.states->ChangeState(S::TREE_VIEW);
  c.time->PlayTime();
}

int DayOfYear(const Calendar& c) {
  return c.game->Time->CurrentDate.DayOfYear();
}

TEST(TimeManager, FamilyViewPassesADayEveryThirdFrame) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  ASSERT_EQ(DayOfYear(c), 1);
  int dateChanges = 0;
  TimeManager::OnDateChange->Add([&] { ++dateChanges; });
  w.Frames(2);
  EXPECT_EQ(DayOfYear(c), 1);
  w.Frames(1);
  EXPECT_EQ(DayOfYear(c), 2);
  // The counter restarts from zero with the new day, which keeps the rhythm at three frames: 6
  // more frames make exactly 2 more days.
  EXPECT_FLOAT_EQ(c.time->_frameCount, 0.0f);
  w.Frames(6);
  EXPECT_EQ(DayOfYear(c), 4);
  EXPECT_EQ(dateChanges, 3);
}

TEST(TimeManager, CalendarHoldsItsCounterWhileBlocked) {
  struct Case {
    std::string name;
    std::function<void(Calendar&)> block;
    std::function<void(Calendar&)> unblock;
  };
  const std::vector<Case> cases = {
      {"map view", [](Calendar& c) { c.states->ChangeState(S::MAP_VIEW); },
       [](Calendar& c) { c.states->ChangeState(S::TREE_VIEW); }},
      {"pop-up open", [](Calendar&) { PopUpQuery::SetSource([] { return true; }); },
       [](Calendar&) { PopUpQuery::SetSource({}); }},
      {"manual stop", [](Calendar& c) { c.button->manualStop = true; },
       [](Calendar& c) { c.button->manualStop = false; }},
      {"time stopped", [](Calendar& c) { c.time->StopTime(); }, [](Calendar& c) { c.time->PlayTime(); }},
      {"dice board", [](Calendar& c) { c.states->ChangeState(S::ROLL_DICE); },
       [](Calendar& c) { c.states->ChangeState(S::TREE_VIEW); }},
  };
  for (const Case& k : cases) {
    eng::testing::TestWorld w;
    Calendar c;
    Build(w, c);
    // Two of the three frames of a day are used up, so a single frame after the block completes it
    // only if the counter was neither cleared nor advanced.
    w.Frames(2);
    const float counter = c.time->_frameCount;
    k.block(c);
    // Ten frames would pass at least three days if the block did not hold.
    w.Frames(10);
    EXPECT_EQ(DayOfYear(c), 1) << k.name;
    EXPECT_FLOAT_EQ(c.time->_frameCount, counter) << k.name;
    k.unblock(c);
    w.Frames(1);
    EXPECT_EQ(DayOfYear(c), 2) << k.name << ": continues from the kept counter";
  }
}

TEST(TimeManager, VillageViewUsesItsOwnStepWhichIsNoneUnlessSet) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  c.states->ChangeState(S::TYCOON);
  w.Frames(20);
  EXPECT_EQ(DayOfYear(c), 1);
  c.time->_lowTreeSpeed = 0.125f;
  // With this step the day completes on the second frame; the 20 frames before it left no progress
  // behind.
  w.Frames(2);
  EXPECT_EQ(DayOfYear(c), 2);
}

TEST(TimeManager, NewYearIsRaisedOnceBeforeTheDateChange) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  c.game->Time->CurrentDate = eng::DateTime(600, 12, 31);
  std::vector<std::string> order;
  TimeData::OnNewYear->Add([&] { order.push_back("year"); });
  TimeManager::OnDateChange->Add([&] { order.push_back("date"); });
  w.Frames(3);
  // Comparing the whole list checks the order and also that neither event came twice. Listeners to
  // the date change can rely on the yearly work being done.
  EXPECT_EQ(order, (std::vector<std::string>{"year", "date"}));
  EXPECT_EQ(c.game->Time->CurrentDate.Year(), 601);
  EXPECT_EQ(c.game->Time->CurrentDate.Month(), 1);
  EXPECT_EQ(c.game->Time->CurrentDate.Day(), 1);
}

TEST(TimeManager, PlayTimeWhileAPanelIsOpenDoesNothing) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  c.time->StopTime();
  const int icons = c.button->iconUpdates;
  c.memberPanel->SetActive(true);
  EXPECT_TRUE(c.time->IsCanvasActive());
  c.time->PlayTime();
  // With the panel open the call is refused as a whole: the playing flag stays off and the icon is
  // not refreshed. Closing the panel does not start time by itself; PlayTime has to be called
  // again.
  EXPECT_FALSE(c.time->IsTimePlaying);
  EXPECT_FALSE(c.time->IsTimeActive());
  EXPECT_EQ(c.button->iconUpdates, icons);
  c.memberPanel->SetActive(false);
  c.time->PlayTime();
  EXPECT_TRUE(c.time->IsTimeActive());
  EXPECT_EQ(c.button->iconUpdates, icons + 1);
  c.button->manualStop = true;
  // Playing alone is not enough: the button's manual stop makes time inactive even right after a
  // successful PlayTime.
  EXPECT_FALSE(c.time->IsTimeActive());
}

TEST(TimeManager, StateChangeEntryPointPlaysOnlyInTheFamilyAndVillageViews) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  // The order alternates between views that stop time and views that play it, starting from
  // playing time, so every call has to flip the flag.
  for (S state : {S::MAP_VIEW, S::TYCOON, S::ADMINISTRATIVE_VIEW, S::TREE_VIEW, S::PAUSE}) {
    c.states->ChangeState(state);
    c.time->OnStateChange();
    EXPECT_EQ(c.time->IsTimePlaying, state == S::TREE_VIEW || state == S::TYCOON)
        << GameStateFactory::Name(state);
  }
}

TEST(TimeManager, TimeSpeedIsFullInTheVillageOnly) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  for (int i = 0; i < GameStateFactory::kStateCount; ++i) {
    const auto state = static_cast<S>(i);
    c.states->ChangeState(state);
    if (c.states->GetCurrentGameState() != state) continue;  // LEVEL_COMPLETE / LEVEL_FAIL end the walk
    EXPECT_FLOAT_EQ(c.time->GetTimeSpeed(), state == S::TYCOON ? 1.0f : 0.5f)
        << GameStateFactory::Name(state);
  }
}

TEST(TimeManager, LoanIsSettledTheDayAfterItsDueDate) {
  struct Case {
    double money;
    std::string card;
    bool ended;
  };
  // The two amounts sit on either side of the limit: 999 cannot pay 1000, while exactly 1000 can.
  for (const Case& k : {Case{999, "LoanFailed", true}, Case{1000, "LoanPayed", false}}) {
    eng::testing::TestWorld w;
    Calendar c;
    Build(w, c);
    c.totalMoney = k.money;
    ResourceData& r = *c.game->Resource;
    r.HasLoan = true;
    r.LoanAmount = 1000;
    r.LoanEndData = c.game->Time->CurrentDate.AddDays(1);  // due on day 2
    w.Frames(3);                                           // day 2: not yet
    EXPECT_TRUE(c.raised.empty());
    EXPECT_TRUE(r.HasLoan);
    // The loan is settled once the date is past the due date, not on it. Both outcomes pass -1000
    // to the card and clear the loan; only the failed one ends the game.
    w.Frames(3);  // day 3
    ASSERT_EQ(c.raised.size(), 1u) << k.card;
    EXPECT_EQ(c.raised[0].first, k.card);
    EXPECT_DOUBLE_EQ(c.raised[0].second, -1000.0);
    EXPECT_FALSE(r.HasLoan);
    EXPECT_DOUBLE_EQ(r.LoanAmount, 0.0);
    EXPECT_EQ(r.LoanEndData.Ticks(), 0);
    EXPECT_EQ(c.game->GameEnded, k.ended);
    // Three more days: the cleared loan must not be settled a second time.
    w.Frames(9);
    EXPECT_EQ(c.raised.size(), 1u);
  }
}

TEST(TimeManager, DueLoanWaitsWhenTheCourtOrTheMoneyIsMissing) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  TimeManager::RaiseKingAction = {};
  ResourceData& r = *c.game->Resource;
  r.HasLoan = true;
  r.LoanAmount = 10;
  // Overdue from the start, so the check meets the loan on the first new day.
  r.LoanEndData = c.game->Time->CurrentDate.AddDays(-5);
  w.Frames(300);  // a hundred days
  EXPECT_TRUE(r.HasLoan);
  // The money is 0 against a loan of 10, so settling would have ended the game. Without the hook
  // the loan is left untouched instead.
  EXPECT_FALSE(c.game->GameEnded);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning, "a loan is due"), 1) << "reported once, not every day";
}

TEST(TimeManager, DueLoanWithoutItsCardIsReportedOnce) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  c.time->LoanPayed = nullptr;
  // 100 covers the loan of 10, which selects the paid card, the one that is not set. The loan is
  // kept rather than cleared without a card.
  c.totalMoney = 100;
  ResourceData& r = *c.game->Resource;
  r.HasLoan = true;
  r.LoanAmount = 10;
  r.LoanEndData = c.game->Time->CurrentDate.AddDays(-5);
  w.Frames(300);
  EXPECT_TRUE(r.HasLoan);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "no loan-paid card is set"), 1);
  EXPECT_TRUE(c.raised.empty());
}

TEST(TimeManager, LevelEndAndYearEntryPoints) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  int years = 0;
  TimeData::OnNewYear->Add([&] { ++years; });
  // Moves the year from 600 to 601 directly, without passing days, and still raises the event
  // once.
  c.time->IncreaseYear();
  EXPECT_EQ(c.game->Time->CurrentDate.Year(), 601);
  EXPECT_EQ(years, 1);
  c.time->OnLevelEnd();
  EXPECT_TRUE(c.game->GameEnded);
}

TEST(TimeManager, DestroyedManagerLeavesTheDateEventAndTheLookup) {
  eng::testing::TestWorld w;
  Calendar c;
  Build(w, c);
  // Taken after Build, so it includes the manager's own subscription. Comparing with this number
  // keeps the check independent of how many others listen.
  const std::size_t listeners = TimeManager::OnDateChange->ListenerCount();
  eng::Destroy(*c.time);
  // The checks follow a frame that lets the destruction complete. They go through statics, since
  // c.time no longer points to a live object.
  w.Frames(1);
  EXPECT_EQ(TimeManager::OnDateChange->ListenerCount(), listeners - 1);
  EXPECT_EQ(TimeManager::RegisteredInstance(), nullptr);
}

}  // namespace
