// The decision engine in the game scene: when cards come in each view, what
// goes first, the raid card, the member rotation, the weighted card choice
// and the kingdom levels the pools are drawn at.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "core/save/MinisterData.h"
#include "core/save/TimeData.h"
#include "core/time/TimeManager.h"
#include "court/actions/CardDraws.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/notifications/NotificationManager.h"
#include "presentation/popup/PopUpManager.h"
#include "presentation/viewbar/SwitchButtonHandler.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

// Runs the card engine frame by frame in a live scene and reads back what it chose. SetUp starts
// the family timer at 4; a test then lets frames pass, or sets the timer to 10, past the interval,
// so that the next frame draws a card. The outcome shows in ActionCount, SelectedAction and
// SelectedCharacter. An open card stops the family timer, so Dismiss must close it before the next
// draw is forced. Several tests write ActionCount themselves to reach a raid or to leave the
// opening list behind.
class DecisionEngine : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    Actions()._timeCounter = 4;
  }
  void RunUntilCard(double maxSeconds = 20) {
    const int before = Game().ActionCount;
    ASSERT_TRUE(w_.Until([&] { return Game().ActionCount > before; }, maxSeconds)) << w_.Snapshot().text;
  }
  // Closes whatever card is open: its first answer, then OK when a result shows.
  void Dismiss() {
    // A family card is chosen first and opens about 0.8 s later, after the camera flight, so the
    // open pop-up is waited for and not assumed.
    ASSERT_TRUE(w_.Until([&] { return Open(); }, 2));
    Answer(0);
    if (Open()) Ok();
  }
  NodeData* Record(int id) { return Saves().GetNodeDataById(id).get(); }
};

TEST_F(DecisionEngine, TheFirstFamilyCardComesAfterTwoAndAHalfSecondsOfRunningGameTime) {
  // 160 frames make 2.5 s at 1/64 s each, which takes the timer from 4 to the family interval of
  // 6.5. The card is counted at that moment, before its pop-up opens.
  w_.Frames(159);
  EXPECT_EQ(Game().ActionCount, 0);
  w_.Frames(1);
  EXPECT_EQ(Game().ActionCount, 1);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_HARVEST")) << "the opening list goes first";
  EXPECT_TRUE(*PopUpManager::IsTransactionActive) << "the card sequence holds every other flow";
  EXPECT_FALSE(*CameraManager::CanCameraMove) << "the camera flies to the member";
  w_.Seconds(0.3);
  EXPECT_FALSE(Open()) << "the camera arrives after 0.3 s";
  // 0.3 + 0.45 s is just short of the 0.8 s of flight and delay; the 0.06 s below go past it.
  w_.Seconds(0.45);
  EXPECT_FALSE(Open());
  w_.Seconds(0.06);
  EXPECT_TRUE(Open()) << "the pop-up opens half a second after the camera arrives";
  EXPECT_TRUE(*CameraManager::CanCameraMove) << "and gives the camera back";
  EXPECT_FALSE(*PopUpManager::IsTransactionActive);
  EXPECT_FALSE(TimeManager::RegisteredInstance()->IsTimePlaying);

  // Nothing counts while the card is open or while game time is stopped.
  w_.Seconds(30);
  EXPECT_EQ(Game().ActionCount, 1);
  Dismiss();
  // Closing the card set game time going again, so it is stopped here by hand: now the counter
  // must stand still with no card open.
  TimeManager::RegisteredInstance()->StopTime();
  const float counter = Actions()._timeCounter;
  w_.Seconds(30);
  EXPECT_EQ(Actions()._timeCounter, counter);
  EXPECT_EQ(Game().ActionCount, 1);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(DecisionEngine, TheVillageWaitsForItsTutorialThenRaisesACardEveryInterval) {
  ChangeState(GameStates::TYCOON);
  ASSERT_EQ(State(), GameStates::TYCOON);
  // 200 s is far more than the 116 s a card would need, so the unfinished tutorial is what holds
  // it back, and the timer must still be at its starting 4.
  w_.Seconds(200);
  EXPECT_EQ(Game().ActionCount, 0) << "not before the village tutorial is done";
  EXPECT_FLOAT_EQ(Actions()._tycoonTimeCounter, 4);

  Game().Tutorial->TycoonStepsCompleted = true;
  // From 4 the timer reaches 119.9 here and 120.1 after the next step, which puts the village
  // interval at 120 s.
  w_.Seconds(115.9);
  EXPECT_EQ(Game().ActionCount, 0);
  w_.Seconds(0.2);
  EXPECT_EQ(Game().ActionCount, 1);
  EXPECT_TRUE(Open()) << "a village card opens at once";
  EXPECT_TRUE(TimeManager::RegisteredInstance()->IsTimePlaying) << "and leaves game time running";
  Dismiss();
  w_.Seconds(119.5);
  EXPECT_EQ(Game().ActionCount, 1);
  w_.Seconds(1);
  EXPECT_EQ(Game().ActionCount, 2) << "then every TycoonEventRaiseTime seconds";
}

TEST_F(DecisionEngine, QueuedCardsGoFirstOnePerTickWithoutTheInterval) {
  // At 0 the timer is 6.5 s away from a card of its own, so whatever one frame brings must come
  // from the queue.
  Actions()._timeCounter = 0;
  Character& member = MemberRef(3);
  Actions().ActionQueueTree.push(TreeQueueContainer(Card("ACT_BOOKS"), &member, nullptr));
  Actions().ActionQueueTree.push(TreeQueueContainer(Card("ACT_SWORD"), &member, nullptr));
  w_.Frames(1);
  // One entry left shows that a tick takes a single card and that the first one pushed leaves
  // first.
  EXPECT_EQ(Actions().ActionQueueTree.size(), 1u);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_BOOKS"));
  EXPECT_EQ(Actions().SelectedCharacter.Get(), &member);
  Dismiss();
  w_.Frames(2);
  EXPECT_TRUE(Actions().ActionQueueTree.empty());
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_SWORD"));
  EXPECT_EQ(Game().ActionCount, 2) << "queued cards are counted";
}

TEST_F(DecisionEngine, QueuedCardsWithoutTheirMemberAreDroppedAndTheNextIsTaken) {
  Actions()._timeCounter = 0;
  Node& child = AddChild(MemberRef(3), 5);
  // Taken before the object is destroyed, so the queue gets a reference whose character has gone,
  // while the next entry names one who has died.
  const eng::Ref<Character> gone(child.GetComponent<Character>());
  eng::Destroy(child.Owner());
  Character& dead = MemberRef(5);
  dead.OnDead();
  w_.Frames(2);
  Actions().ActionQueueTree.push(TreeQueueContainer(Card("ACT_BOOKS"), gone, nullptr));
  Actions().ActionQueueTree.push(TreeQueueContainer(Card("ACT_DEATH"), &dead, nullptr));
  Actions().ActionQueueTree.push(TreeQueueContainer(Card("ACT_SWORD"), &MemberRef(6), nullptr));
  // A dropped entry does not use up the tick: one frame discards both and still shows the third
  // card.
  w_.Frames(1);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_SWORD"));
  EXPECT_TRUE(Actions().ActionQueueTree.empty());
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, "is dropped"), 2) << w_.Logs().Dump();
}

TEST_F(DecisionEngine, AVillageCardQueuedForADeadRulerGoesToTheRulerOfToday) {
  ChangeState(GameStates::TYCOON);
  Character& old = King();
  old.OnDead();
  w_.Frames(2);
  EXPECT_FALSE(old.IsKing()) << "the dead ruler lost the crown";
  EXPECT_FALSE(Court().selection.IsOpen()) << "nothing is asked outside the family view";
  // The crown is handed over directly, since no selection was opened. The entry queued below still
  // names the old ruler.
  MemberRef(3).SetKing(true);
  Game().Tutorial->TycoonStepsCompleted = true;
  Actions().ActionQueueTycoon.push(TreeQueueContainer(Card("ACT_TYC_WELL"), &old, nullptr));
  w_.Frames(1);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_TYC_WELL"));
  EXPECT_EQ(Actions().SelectedCharacter.Get(), &MemberRef(3));
}

TEST_F(DecisionEngine, AQueuedMapCardWithNobodyAliveIsDropped) {
  ChangeState(GameStates::MAP_VIEW);
  for (const auto& ref : Tree().FamilyList()) {
    Character* c = ref->GetComponent<Character>();
    c->SetKing(false);
    c->IsDead = true;
  }
  // A map entry carries a land and no member, so its subject has to be found when the card is
  // taken; with no one alive it is dropped uncounted.
  Actions().ActionQueueMap.push(MapQueueContainer(Card("ACT_MAP_MARKET"), &Tile(4)));
  w_.Frames(1);
  EXPECT_TRUE(Actions().ActionQueueMap.empty());
  EXPECT_EQ(Game().ActionCount, 0);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Warning, "no king and no living member"));
}

TEST_F(DecisionEngine, TheRaidCardFollowsEveryFifteenthCountedCard) {
  Game().Tutorial->IsDiceRollActive = true;
  Actions()._timeCounter = 10;
  w_.Frames(1);
  EXPECT_NE(Actions().SelectedAction, Card("ACT_RAID")) << "no raid at count 0";
  Dismiss();
  // The count is read before the card adds to it, so 15, 30 and 45 each give a raid, while 0,
  // though a multiple of 15 too, does not.
  for (int count : {15, 30, 45}) {
    Game().ActionCount = count;
    Actions()._timeCounter = 10;
    w_.Frames(1);
    EXPECT_EQ(Actions().SelectedAction, Card("ACT_RAID")) << count;
    EXPECT_EQ(Actions().SelectedCharacter.Get(), &King());
    Dismiss();
  }
  Game().ActionCount = 16;
  Actions()._timeCounter = 10;
  w_.Frames(1);
  EXPECT_NE(Actions().SelectedAction, Card("ACT_RAID"));
  EXPECT_EQ(Actions()._raidEventFrequency, 15) << "the content's RvQuestionPosition_1";
  EXPECT_FALSE(w_.Logs().Has(eng::LogLevel::Warning, "raid"));
}

TEST_F(DecisionEngine, ARaidListThatYieldsNoCardIsReportedAndTheCardChoiceRuns) {
  Game().Tutorial->IsDiceRollActive = true;
  Game().ActionCount = 15;
  // One entry without a card: the list is not empty, so the raid is tried and fails with a
  // warning. The cleared list further down is passed over in silence.
  Actions().RaidEventActionList = {ActionContainer(nullptr)};
  Actions()._timeCounter = 10;
  w_.Frames(1);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Warning, "Could not find a valid raid action to trigger."));
  EXPECT_EQ(Game().ActionCount, 16) << "the normal card followed in the same tick";
  Dismiss();
  // The first half left a raid warning in the log, which would make the last check fail.
  w_.Logs().Clear();
  Actions().RaidEventActionList.clear();
  Game().ActionCount = 30;
  Actions()._timeCounter = 10;
  w_.Frames(1);
  EXPECT_FALSE(w_.Logs().Has(eng::LogLevel::Warning, "raid"));
}

TEST_F(DecisionEngine, ARaidInTheMapViewWithoutAnOwnedLandShowsWhereTheCameraIs) {
  Game().Tutorial->IsDiceRollActive = true;
  Game().ActionCount = 15;
  // Own also rebuilds the owned list, so giving away land 1 leaves the player none for the camera
  // to fly to.
  Own(1, KingdomFamily::IRONVALE);
  ChangeState(GameStates::MAP_VIEW);
  Actions()._mapTimeCounter = 10;
  w_.Frames(1);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_RAID"));
  EXPECT_TRUE(Open()) << "no camera move to wait for";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(DecisionEngine, EnteringAViewBringsItsNextCardIntoReach) {
  // Entering keeps the timer between 0 and 5: 10 comes down to 5, -2 comes up to 0 and 3 stays. At
  // 5 the next card is still 1.5 s away.
  for (auto [before, after] : {std::pair{10.0f, 5.0f}, std::pair{-2.0f, 0.0f}, std::pair{3.0f, 3.0f}}) {
    Actions()._timeCounter = before;
    Actions().OnTreeState();
    EXPECT_FLOAT_EQ(Actions()._timeCounter, after) << before;
  }
  // The scene's dots (the view bar's), or a manager of the test's own.
  NotificationManager* dots = NotificationManager::RegisteredInstance();
  if (!dots) dots = &Tree().Owner().OwnerScene().CreateObject("Dots").AddComponent<NotificationManager>();
  w_.Frames(1);
  dots->SetTreeNotificationActive(true);
  Actions()._timeCounter = 0;
  Actions().OnTreeState();
  EXPECT_FLOAT_EQ(Actions()._timeCounter, 5) << "a lit family dot: a card 1.5 s later";
  *SwitchButtonHandler::SwitchedActivated = true;
  Actions()._timeCounter = 0;
  // Same lit dot and same 0 as before, so the flag alone makes the difference. It counts for one
  // entry: OnTreeState clears it.
  Actions().OnTreeState();
  EXPECT_FLOAT_EQ(Actions()._timeCounter, 0) << "not when the switch button led here";
  EXPECT_FALSE(*SwitchButtonHandler::SwitchedActivated);
}

TEST_F(DecisionEngine, TheMapViewPulsesOncePerSecond) {
  int pulses = 0;
  const auto sub = ActionManager::OnMapResourceGeneration->Add([&] { ++pulses; });
  ChangeState(GameStates::MAP_VIEW);
  Actions()._mapTimeCounter = -100;  // no map card in the way
  w_.Seconds(3);
  EXPECT_EQ(pulses, 3);
  // The listener writes to a local variable, so it has to be removed before the function returns.
  ActionManager::OnMapResourceGeneration->Remove(sub);
}

TEST_F(DecisionEngine, ACountedCardMovesTheRivalsAndTheCounters) {
  // Started at 5 so that the 1 expected below can only come from the counted card resetting the
  // stage.
  Game().ActionLevelStage = 5;
  const double rival = LandRecord(4).GetMoney();
  const double own = LandRecord(1).GetMoney();
  Actions()._timeCounter = 10;
  w_.Frames(1);
  EXPECT_EQ(Game().ActionCount, 1);
  EXPECT_EQ(Game().TreeActionCount, 1);
  EXPECT_EQ(Game().ActionLevelStage, 1);
  EXPECT_EQ(Actions().PreviousAction, Actions().SelectedAction);
  EXPECT_NE(LandRecord(4).GetMoney(), rival) << "the rival lands took their step";
  EXPECT_EQ(LandRecord(1).GetMoney(), own) << "the player's do not";
}

TEST_F(DecisionEngine, TheRotationRunsKingMemberMinisterKing) {
  Game().Minister->Economy = Saves().GetNodeDataById(5);
  // With no previous subject the rotation starts at the king; each call then steps on from the one
  // chosen before.
  Actions().SelectedCharacter.Reset();
  std::vector<Character*> order;
  for (int i = 0; i < 4; ++i) {
    Actions().SelectCharacterForAction();
    order.push_back(Actions().SelectedCharacter.Get());
  }
  EXPECT_EQ(order[0], &King());
  ASSERT_NE(order[1], nullptr);
  EXPECT_NE(order[1], &King());
  EXPECT_NE(order[1], &MemberRef(5));
  EXPECT_EQ(order[2], &MemberRef(5)) << "the economy minister";
  EXPECT_EQ(order[3], &King());

  // Without a minister the rotation alternates; only the king alive: the king.
  Game().Minister->Economy = nullptr;
  for (int id : {2, 3, 4, 5, 6}) MemberRef(id).IsDead = true;
  EXPECT_EQ(CardDraws::GetRandomNonHighLoyalNode(Tree().FamilyList()), nullptr);
  EXPECT_EQ(CardDraws::GetRandomAliveNode(Tree().FamilyList()), King()._node.Get());
  // The last subject was the king, so another member is due; as none is alive, the choice comes
  // back to the king.
  Actions().SelectCharacterForAction();
  EXPECT_EQ(Actions().SelectedCharacter.Get(), &King());
}

TEST_F(DecisionEngine, TheRoleCardWeighsWhatTheMemberCardsLeave) {
  // The king's own cards weigh 0 (a partner, 46, title 6): the role card always wins.
  Actions().SelectedCharacter = &King();
  for (int i = 0; i < 20; ++i) {
    Actions().SelectTreeActionByProbability();
    ASSERT_TRUE(Actions().SelectedAction);
    EXPECT_NE(Actions().SelectedAction->TYPE, ActionType::MARRIAGE);
  }
  // An unmarried adult with a job: the marriage card weighs 85, the role card 15.
  Character& single = MemberRef(5);
  single.SetJob(save::New<Job>("Steward", 1, 1, "", 0));
  Actions().SelectedCharacter = &single;
  int marriages = 0;
  // 2000 draws give about 1700 marriages, with a standard deviation near 0.8 percent; the margin
  // of 3 percent is almost four of them, so chance rarely fails the test.
  for (int i = 0; i < 2000; ++i) {
    Actions().SelectTreeActionByProbability();
    if (Actions().SelectedAction == single._marriageAction) ++marriages;
  }
  EXPECT_NEAR(marriages / 2000.0, 0.85, 0.03);
  // The only one alive and adult: adoption 100 + marriage 85 leave the role card nothing.
  for (int id : {1, 2, 3, 4, 6}) MemberRef(id).IsDead = true;
  // Member weights fill the 100 first and the role card gets the rest: 100 - 85 = 15 above, but
  // 100 + 85 = 185 leaves it 0 here.
  for (int i = 0; i < 200; ++i) {
    Actions().SelectTreeActionByProbability();
    const ActionType t = Actions().SelectedAction->TYPE;
    EXPECT_TRUE(t == ActionType::MARRIAGE || t == ActionType::ADOPTION) << ActionTypeName(t);
  }
}

TEST_F(DecisionEngine, FourRoleDrawsUseFourTypesAndTheFifthStartsANewCycle) {
  Actions().SelectedCharacter = &King();
  std::set<ActionType> types;
  for (int i = 0; i < 4; ++i) {
    Actions().SelectTreeActionByProbability();
    types.insert(Actions()._cachedActionType);
  }
  // The set ignores repeats, so a size of 4 after four draws means no type came twice.
  EXPECT_EQ(types.size(), 4u);
  EXPECT_TRUE(Actions()._availableActionType.empty());
  Actions().SelectTreeActionByProbability();
  EXPECT_EQ(Actions()._availableActionType.size(), 3u) << "refilled, then the type drawn removed";
}

TEST_F(DecisionEngine, ABirthCardOffersTheSexTheFamilyLacks) {
  // Ten living members; the founder's eldest son is the one who becomes a father.
  Character& father = MemberRef(3);
  // Brings the family from six to ten, so the share of men can be set in tenths.
  for (int i = 0; i < 4; ++i) AddChild(MemberRef(5), 1);
  for (auto [men, son] : {std::pair{3, true}, std::pair{7, false}}) {
    int made = 0;
    for (const auto& ref : Tree().FamilyList()) {
      Character* c = ref->GetComponent<Character>();
      // In list order the first 3, or 7, become male and the rest female, whatever they were
      // before.
      c->IsMale = made++ < men;
    }
    ASSERT_EQ(Tree().GetFamilyAliveCount(), 10);
    int births = 0;
    Actions().SelectedCharacter = &father;
    // A birth is only one possible draw, so up to 300 are made and ten births are enough. The
    // check after the loop catches a run that never saw one.
    for (int i = 0; i < 300 && births < 10; ++i) {
      Actions().SelectTreeActionByProbability();
      if (Actions().SelectedAction && Actions().SelectedAction->TYPE == ActionType::BIRTH) {
        ++births;
        EXPECT_EQ(Actions()._babyIsMale, son) << men << " men of 10";
      }
    }
    EXPECT_GT(births, 0);
  }
}

TEST_F(DecisionEngine, LevelsFollowTheKingdom) {
  const auto happiness = [&](int h) {
    // All owned lands get the same value, so no single land pulls the level away from h. The pairs
    // 32/33 and 84/85 sit on either side of a level boundary.
    for (const auto& land : *Game().Map->OwnedLandList) land->Happiness = h;
    return Actions().GetHappinessLevel();
  };
  EXPECT_EQ(happiness(32), ActionLevel::Level_1);
  EXPECT_EQ(happiness(33), ActionLevel::Level_2);
  EXPECT_EQ(happiness(84), ActionLevel::Level_4);
  EXPECT_EQ(happiness(85), ActionLevel::Level_5);

  LandRecord(1).MoneyDouble = 10000000;
  EXPECT_EQ(Actions().GetEconomyLevel(), ActionLevel::Level_5);
  // The money stays at 10,000,000, so the fall from Level_5 to Level_1 is the loan's doing alone.
  Game().Resource->HasLoan = true;
  EXPECT_EQ(Actions().GetEconomyLevel(), ActionLevel::Level_1) << "a running loan";

  for (auto [level, stage] : {std::pair{1, StageLevel::Level_1}, std::pair{7, StageLevel::Level_1},
                              std::pair{6, StageLevel::Level_6}, std::pair{2, StageLevel::Level_2}}) {
    Game().Map->CurrentLandLevel = static_cast<LandLevel>(level);
    EXPECT_EQ(Actions().GetStageLevel(), stage) << level;
  }
  LandRecord(1).PopulationDouble = 250000;
  EXPECT_EQ(Actions().GetPopulationLevel(), ActionLevel::Level_2);
  EXPECT_EQ(Actions().GetRelationLevel(), RelationLevel::Level_1) << "no selected land";
}

TEST_F(DecisionEngine, ACardThatCannotBeChosenIsSkippedAndEndsTheSequence) {
  Game().ActionCount = 10;  // past the opening list
  // Empties the role pools, so the draw has to turn to ActionList.
  Actions().KingdomAction = ::KingdomAction{};
  // Empty role pools fall back to the general list: a card, and no error.
  Actions().ActionList = {Card("ACT_HARVEST")};
  Actions().SelectedCharacter = &MemberRef(6);  // the next subject is the king
  Actions()._timeCounter = 10;
  w_.Frames(1);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_HARVEST"));
  EXPECT_EQ(Game().ActionCount, 11);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
  Dismiss();

  // Now the fallback is empty as well, so the engine must report it and let go of the transaction;
  // kept, it would hold up every other flow.
  Actions().ActionList.clear();
  Actions().SelectedCharacter = &MemberRef(6);  // the next subject is the king
  Actions()._timeCounter = 10;
  w_.Frames(1);
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "no role card was found and ActionList holds no card"));
  EXPECT_TRUE(w_.Logs().Has(eng::LogLevel::Error, "the card is skipped"));
  EXPECT_FALSE(*PopUpManager::IsTransactionActive) << "the sequence was ended";
  // Longer than the 0.8 s a card takes to open, so a pop-up on its way would be seen.
  w_.Seconds(1);
  EXPECT_FALSE(Open());
}

}  // namespace
}  // namespace card_test
