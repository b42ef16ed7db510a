// Cards raised at once by other parts of the game, the teaser map card of
// the family view, and the calendar's loan check in the running game.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/time/TimeManager.h"
#include "engine/audio/AudioLog.h"
#include "tests/court/actions/CardFixture.h"

namespace card_test {
namespace {

class RaisedCards : public CardTest {
 protected:
  void SetUp() override {
    CardTest::SetUp();
    // Both counters start far below zero, so no timed card can come due in the few seconds these
    // tests run, and an open card is the one the test raised itself.
    Actions()._timeCounter = -1000;
    Actions()._tycoonTimeCounter = -1000;
  }
  // The count covers the whole run so far, so a test takes a reading first and compares later
  // readings with it.
  int PopUpSounds() { return w_.Audio().Count("Play", "PopUp"); }
};

TEST_F(RaisedCards, ALoanOfferOpensAtOnceAndHoldsTimeOnlyInTheFamilyView) {
  ChangeState(GameStates::TYCOON);
  const int count = Game().ActionCount;
  Actions().RaiseKingAction(Actions().LoanAction);
  EXPECT_TRUE(Open());
  EXPECT_TRUE(TimeManager::RegisteredInstance()->IsTimePlaying) << "the village keeps its time";
  EXPECT_EQ(Game().ActionCount, count) << "raised cards are not counted";
  // The first offer is answered and confirmed before the view changes, so the second raise starts
  // with no card open and the counter comparison at the end covers both raises.
  Answer(0);
  Ok();
  ChangeState(GameStates::TREE_VIEW);
  ASSERT_EQ(State(), GameStates::TREE_VIEW);
  Actions().RaiseKingAction(Actions().LoanAction);
  EXPECT_TRUE(Open());
  EXPECT_FALSE(TimeManager::RegisteredInstance()->IsTimePlaying);
  Answer(0);
  // Answering only moves the card on to its result. The calendar stays held until the result is
  // confirmed, which is why it is checked on both sides of the OK.
  EXPECT_FALSE(TimeManager::RegisteredInstance()->IsTimePlaying) << "until its OK";
  Ok();
  EXPECT_TRUE(TimeManager::RegisteredInstance()->IsTimePlaying);
  EXPECT_EQ(Game().ActionCount, count);
}

TEST_F(RaisedCards, ACardRaisedWithAFocusPlaysThePopUpSoundTwice) {
  const int sounds = PopUpSounds();
  Actions().RaiseAction(Card("ACT_HARVEST"), &MemberRef(3), &MemberRef(3).GetTransform());
  EXPECT_EQ(PopUpSounds(), sounds + 1);
  // The second sound is due 0.3 s of camera travel plus 0.5 s after the raise, at 0.8 s. The
  // checks stand on either side of it: 0.75 s still gives one sound, 0.85 s gives two.
  w_.Seconds(0.75);
  EXPECT_EQ(PopUpSounds(), sounds + 1) << "the camera takes 0.3 s to arrive";
  w_.Seconds(0.1);
  EXPECT_EQ(PopUpSounds(), sounds + 2) << "again half a second after the camera arrives";
  EXPECT_EQ(Services().Count("start"), 2);
}

TEST_F(RaisedCards, ARulersCardWithoutARulerShowsWithNobodyAndAppliesWhatNeedsNobody) {
  // With the mark taken from every member, the king card finds no ruler and has to open without a
  // character.
  for (const auto& ref : Tree().FamilyList()) ref->GetComponent<Character>()->SetKing(false);
  auto tax = MakeOutcome("The * taxes the land.");
  tax->IncomeChange = -100;
  tax->HappinessChange = -2;
  // This change needs a person to receive it and there is none. It is in the result so that the
  // fault count at the end shows it was passed over quietly, while money and happiness still
  // change.
  tax->IQPowerChange = 5;
  const double money = Money();
  const int happiness = LandRecord(1).Happiness;
  Actions().RaiseKingAction(MakeCard(ActionType::ECONOMY, "Tax", "Tax?", {MakeAnswer("Tax", tax)}));
  EXPECT_TRUE(Open());
  EXPECT_EQ(Actions().SelectedCharacter.Get(), nullptr);
  Answer(0);
  // Only the direction is checked, because a loss can take a share of the treasury instead of the
  // card's own amount, as the loan test below shows.
  EXPECT_LT(Money(), money);
  EXPECT_EQ(LandRecord(1).Happiness, happiness - 2);
  Ok();
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(RaisedCards, ATeaserAttackWaitsForEnoughForeignCards) {
  // Land 4 of Ironvale borders the player's land 2; it is the only target.
  for (int id = 2; id <= 88; ++id)
    if (id != 4) LandRecord(id).Family = KingdomFamily::FREE_LAND;
  // This has to follow the loop above, which turns land 2 into free land along with the others.
  Own(2);
  // The links are not symmetric: tile 1 lists tile 4, but tile 4 lists tile 2 alone. That is why
  // the attack from land 4 is expected on land 2 and not on land 1.
  Tile(1).neighbours = {&Tile(4)};
  Tile(2).neighbours = {&Tile(4)};
  Tile(4).neighbours = {&Tile(2)};
  Actions().Tree_MapActionList = {ActionContainer(Card("ACT_ENEMY_ATTACK")),
                                  ActionContainer(Card("ACT_MAP_INSULT"))};
  // The draw raises the delay by one before testing it. Starting at 3 gives 4, which is too few,
  // so the insult card takes the attack's place; starting at 4 gives 5, which lets the attack
  // through.
  Game().Map->MapAttackDelay = 3;
  EXPECT_EQ(Actions().GetViewSwitchAction(), Card("ACT_MAP_INSULT")) << "delay 4 after the draw: replaced";
  EXPECT_TRUE(Actions()._switchObject->ActiveSelf()) << "the switch button of a teaser";
  // Clears the passive marks so that the second draw has both entries to choose from, whatever the
  // first one used up.
  for (ActionContainer& e : Actions().Tree_MapActionList) e.IsPassive = false;
  Game().Map->MapAttackDelay = 4;
  EXPECT_EQ(Actions().GetViewSwitchAction(), Card("ACT_ENEMY_ATTACK")) << "delay 5: the attack";
  EXPECT_EQ(Actions().EnemyChosenLand.Get(), &Tile(2));
  // A delivered attack starts the count again, so the next one has to wait for foreign cards anew.
  EXPECT_EQ(Game().Map->MapAttackDelay, 0);
  EXPECT_EQ(Actions().SelectedLand.Get(), &Tile(4));
}

TEST_F(RaisedCards, OtherPartsQueueTheirCardsForTheRightMember) {
  Actions().SetMissionActivationEvent();
  ASSERT_EQ(Actions().ActionQueueTree.size(), 1u);
  EXPECT_EQ(Actions().ActionQueueTree.front().Action, Actions()._missionActivationEvent);
  EXPECT_EQ(Actions().ActionQueueTree.front().Character.Get(), &King());
  // The mission card must go first, or the size check and the front of the queue below would still
  // refer to it.
  Actions().ActionQueueTree = {};
  // Members 1 to 6 get incomes of 11 to 16 and member 4 is then lowered to 1, so the lowest income
  // is unique and the expected member does not depend on how ties are broken.
  for (int id : {1, 2, 3, 4, 5, 6}) Saves().GetNodeDataById(id)->Resource->IncomePerSeconds = 10 + id;
  Saves().GetNodeDataById(4)->Resource->IncomePerSeconds = 1;
  Actions().RaiseLowPersonEvent();
  ASSERT_EQ(Actions().ActionQueueTree.size(), 1u);
  const auto& low = Actions().LowIncomeAction;  // one of the low-income cards
  EXPECT_TRUE(std::any_of(low.begin(), low.end(), [&](const ActionContainer& e) {
    return e.Action == Actions().ActionQueueTree.front().Action;
  }));
  EXPECT_EQ(Actions().ActionQueueTree.front().Character.Get(), &MemberRef(4)) << "the poorest adult";
}

TEST_F(RaisedCards, ADueLoanIsSettledInTheRunningGame) {
  ResourceData& loan = *Game().Resource;
  loan.HasLoan = true;
  loan.LoanAmount = 100;
  // An end date one day in the past makes the loan overdue from the first check on, with no need
  // to let the calendar run.
  loan.LoanEndData = Game().Time->CurrentDate.AddDays(-1);
  const double money = Money();
  // Nothing here calls the loan check directly. The running game has to find the due loan, raise
  // the card and clear the loan within this time.
  w_.Seconds(0.2);
  EXPECT_EQ(Actions().SelectedAction, Card("ACT_LOAN_PAID"));
  EXPECT_TRUE(Open());
  EXPECT_FALSE(loan.HasLoan);
  EXPECT_DOUBLE_EQ(Card("ACT_LOAN_PAID")->SelectedOutcome->IncomeChange, -100) << "the repayment";
  EXPECT_FALSE(w_.Logs().Has(eng::LogLevel::Warning, "a loan is due"));
  // Due before any other card of the session, the debt is still paid, once:
  // its amount, but never less than a loss takes (4 % of the treasury).
  const double paid = money - Money();
  EXPECT_GE(paid, 100);
  EXPECT_LE(paid, 400) << "4 % of 10,000, in single precision";
  // Confirming the card must not charge again: the treasury is compared with what was left after
  // the first payment.
  Ok();
  EXPECT_FALSE(Open());
  EXPECT_DOUBLE_EQ(Money(), money - paid);
}

}  // namespace
}  // namespace card_test
