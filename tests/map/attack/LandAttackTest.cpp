// The attack button of the selected-land panel in the map's game scene: the
// raw chance and its snapped steps, the whole kingdom's help, a won attack
// (the first one at once with the success card, later ones through the
// conquest reward pop-up), a lost one with its three cards, the purchase of
// a free land and its refusal, and the analytics each of them sends. Every
// draw is scripted.
#include <gtest/gtest.h>

#include <cmath>
#include <deque>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/data/DataManager.h"
#include "core/neighbours/IEventManager.h"
#include "core/save/LandType.h"
#include "core/save/ResourceData.h"
#include "core/save/TutorialData.h"
#include "core/state/GlobalVariables.h"
#include "core/util/Utility.h"
#include "court/actions/ActionManager.h"
#include "court/cards/ActionSO.h"
#include "court/cards/OutcomeSO.h"
#include "court/family/Character.h"
#include "map/attack/LandAttackController.h"
#include "map/attack/LandTakenRewardHandler.h"
#include "map/attack/NewLandConqueredUI.h"
#include "map/milestones/LandTakenInfoPanelHandler.h"
#include "presentation/effects/VFXManager.h"
#include "tests/map/panel/LandPanelsRig.h"

namespace {

// The "Map" events, with the attack count the event reads when it is sent.
class MapEvents : public IEventManager {
 public:
  // The attack count is copied at the moment of sending, so a test can tell whether the controller
  // raises it before the event (a win) or after it (a loss).
  struct Sent {
    int land, chance;
    std::string result;
    int landAttack;
  };
  std::vector<Sent> sent;
  void SendProgressionEvent(ProgressionTypes, int) override {}
  void SendMapEvent(int land, int chance, const std::string& result) override {
    sent.push_back({land, chance, result, GlobalVariables::GameData.Get()->LandAttack});
  }
};

// The milestone panels, as the answer of the success card reaches them.
class HeardMilestones : public LandTakenInfoPanelHandler {
 public:
  std::vector<int> lands;
  void OnLandOwnerChanged(int landId) override { lands.push_back(landId); }
};

// Works on the map scene of the panel rig with the controller's random source replaced. A test
// queues its draws in draws_, presses the button, then reads what the event recorder, the
// publisher and the cards received.
class LandAttackTest : public map_test::LandPanelsTest {
 protected:
  void SetUp() override {
    LandPanelsTest::SetUp();
    IEventManager::Register(&events_);
    // Each draw takes the next scripted value in call order, whatever range was asked for. The
    // range goes into bounds_ first, so even an unscripted draw leaves a trace.
    Attack().RandomRange = [this](float min, float max) {
      bounds_.emplace_back(min, max);
      // front() on an empty deque is undefined, so a missing value fails the test and hands back
      // the lower bound to let the attack run to its end.
      if (draws_.empty()) {
        ADD_FAILURE() << "an unscripted draw from " << min << " to " << max;
        return min;
      }
      const float v = draws_.front();
      draws_.pop_front();
      return v;
    };
    // Land 9 stands alone for Emberfall unless a test gives it land 7 back.
    Own(7, KingdomFamily::IRONVALE);
  }
  void TearDown() override {
    // events_ dies with the fixture, so its pointer has to leave the registry before that.
    IEventManager::Unregister(&events_);
    LandPanelsTest::TearDown();
  }

  LandAttackController& Attack() { return map_->panels.attack; }
  LandTakenRewardHandler& PopUp() { return map_->panels.landTaken; }
  ActionManager& Cards() { return *ActionManager::RegisteredInstance(); }
  // The panel open on the land, its attack button pressed with these draws.
  void PressAttack(int id, std::vector<float> draws) {
    // Replaces the whole queue, so values left from an earlier press cannot leak into this one.
    draws_.assign(draws.begin(), draws.end());
    Open(id);
    Panel().OnAttackButtonPressed();
    // Leftover values mean fewer draws than expected. Together with the failure on an empty queue
    // this pins the exact number of draws of one attack.
    EXPECT_TRUE(draws_.empty()) << draws_.size() << " draws left";
  }
  // A chance of about `percent` against land 9 alone with the panel closed.
  void ChanceAgainstNine(double percent) {
    // With the king's power, the bonus and land 1's Attack at 0, only the populations count.
    FamilyTreeManager::RegisteredInstance()->GetKingCharacter()->MilitaryPower = 0;
    Game().Resource->AttackChancePercentageIncrease = 0;
    Record(1).Attack = 0;
    Record(1).PopulationDouble = 1000;
    // Solves 1000 / (1000 + x) = percent / 100 for x: 80 gives 250, and 1000 / 1250 is 80%. The
    // percent must be above 0.
    Record(9).PopulationDouble = 1000 * (100 - percent) / percent;
  }
  // Both conditions matter: a card may still be the selected one after its pop-up has closed.
  bool CardShows(const eng::AssetRef<ActionSO>& card) {
    const eng::SceneObject* popUp = Cards()._actionPopUpObject.Get();
    return Cards().SelectedAction == card && popUp && popUp->ActiveInHierarchy();
  }

  MapEvents events_;
  std::deque<float> draws_;
  // Grows over the whole test and is not cleared between presses, so tests look at back() or at
  // emptiness, not at a count.
  std::vector<std::pair<float, float>> bounds_;
};

// The king's tenth joins the player's side of the ratio: power 50 adds 5, so the chance is (300 +
// 5) / (300 + 5 + 95) = 305 / 400, or 76.25%.
TEST_F(LandAttackTest, TheRawChanceWeighsThePopulationsAndATenthOfTheKingsMilitaryPower) {
  Character& king = *FamilyTreeManager::RegisteredInstance()->GetKingCharacter();
  Record(1).PopulationDouble = 300;
  Record(9).PopulationDouble = 95;
  Game().Resource->AttackChancePercentageIncrease = 0;
  struct Case {
    int military;
    double chance;
  };
  // M/10 keeps its fraction: 55 gives 5.5, not 5.
  for (const Case c : {Case{50, 305.0 / 400 * 100}, Case{55, 305.5 / 400.5 * 100}}) {
    SCOPED_TRACE(c.military);
    king.MilitaryPower = c.military;
    EXPECT_FLOAT_EQ(Attack().GetChanceVersusLand(Tile(9)), static_cast<float>(c.chance));
  }
  king.MilitaryPower = 50;
  EXPECT_FLOAT_EQ(Attack().GetChanceVersusLand(Tile(9)), 76.25f);

  // With the panel closed during a rival attack the defended castle helps: the root of its Defence.
  auto rivalAttack = std::make_shared<ActionSO>("RivalAttack");
  rivalAttack->TYPE = ActionType::ENEMY_ATTACK;
  Cards().SelectedAction = rivalAttack;
  Cards().EnemyChosenLand = &Tile(1);
  // The root of 16 is 4, and it is added to the chance as points: 76.25 + 4 = 80.25.
  Record(1).Defence = 16;
  EXPECT_FLOAT_EQ(Attack().GetLandBuffBonus(Tile(9)), 4);
  EXPECT_FLOAT_EQ(Attack().GetChanceVersusLand(Tile(9)), 80.25f);
  Open(9);
  // With the panel open the Attack of land 1 counts and its Defence does not: the root of 9 is 3,
  // although Defence is still 16 and the rival attack still selected.
  Record(1).Attack = 9;
  EXPECT_FLOAT_EQ(Attack().GetLandBuffBonus(Tile(9)), 3)
      << "an open panel counts the castles around the land";
  Panel().CloseCanvas();
  // The same action object is still selected; only its type changes. A closed panel without a
  // rival attack gives no bonus at all.
  rivalAttack->TYPE = ActionType::ECONOMY;
  EXPECT_FLOAT_EQ(Attack().GetLandBuffBonus(Tile(9)), 0);
}

TEST_F(LandAttackTest, TheRollUsesTheChanceSnappedToItsSteps) {
  Game().LandAttack = 0;
  for (const float raw : {0.f, 39.9f, 55.f})
    EXPECT_FLOAT_EQ(Attack().SnapChanceToThresholds(raw), 101) << "before any attack every chance is certain";
  // Any count above 0 switches the steps on: below 40 becomes 0, 40 to 50 stays as it is, above 50
  // up to 60 becomes 60, above 60 up to 75 becomes 75, and anything higher becomes 101, which no
  // draw up to 100 can exceed.
  Game().LandAttack = 3;
  struct Case {
    float raw, snapped;
  };
  for (const Case c :
       {Case{0, 0}, Case{39.9f, 0}, Case{40, 40}, Case{45.5f, 45.5f}, Case{50, 50}, Case{50.1f, 60},
        Case{60, 60}, Case{60.1f, 75}, Case{75, 75}, Case{75.1f, 101}, Case{100, 101}}) {
    SCOPED_TRACE(c.raw);
    EXPECT_FLOAT_EQ(Attack().SnapChanceToThresholds(c.raw), c.snapped);
  }
}

TEST_F(LandAttackTest, OnlyAKingdomOfSeveralLandsDefendsWithAllOfThemBelowFortyOnTheDraw) {
  Panel().CloseCanvas();
  // Land 9 is Emberfall's only land: no draw at all.
  draws_.clear();
  // Set to true beforehand, so the check below proves that the call itself resets the flag, even
  // on the path without a draw.
  Attack()._enemyDefendedWithHelp = true;
  EXPECT_FLOAT_EQ(Attack().GetAttackChance(Tile(9)), Attack().GetChanceVersusLand(Tile(9)));
  EXPECT_FALSE(Attack()._enemyDefendedWithHelp);
  EXPECT_TRUE(bounds_.empty());

  // A second land makes Emberfall a kingdom that can help, which is what brings the draw in.
  Own(7, KingdomFamily::EMBERFALL);
  // If both chances were equal, the comparison in the loop could not tell which of the two was
  // used.
  ASSERT_NE(Attack().GetChanceVersusKingdom(Tile(9)), Attack().GetChanceVersusLand(Tile(9)));
  struct Case {
    float draw;
    bool whole;
  };
  // The limit is strict: 39.99 brings the whole kingdom, 40 leaves the land on its own.
  for (const Case c : {Case{0, true}, Case{39.99f, true}, Case{40, false}, Case{100, false}}) {
    SCOPED_TRACE(c.draw);
    draws_ = {c.draw};
    const float chance = Attack().GetAttackChance(Tile(9));
    EXPECT_EQ(Attack()._enemyDefendedWithHelp, c.whole);
    // The returned chance is the raw one, not yet snapped to its steps.
    EXPECT_FLOAT_EQ(chance, Attack().CalculateRawAttackChance(Tile(9), c.whole));
    EXPECT_EQ(bounds_.back(), std::make_pair(0.f, 100.f));
  }
}

TEST_F(LandAttackTest, TheFirstAttackAlwaysWinsAndHandsTheLandOverWithTheSuccessCard) {
  // Land 1's object merely hosts the listening component; the controller is then pointed at it.
  HeardMilestones& milestones = Tile(1).Owner().AddComponent<HeardMilestones>();
  Attack()._landTakenInfoPanelHandler = &milestones;
  ChanceAgainstNine(10);
  Record(9).MoneyDouble = 5000;
  // The same 9000 that a chance of 10 already asks for (1000 * 90 / 10), so the chance does not
  // move; it is written out for the sums below.
  Record(9).PopulationDouble = 9000;
  const double rival = Record(7).MoneyDouble;
  // The reward pop-up must stay shut on a first win, so its opening is itself a failure.
  const auto opened = LandTakenRewardHandler::LandTakenPopUpOpened->Add([](int) { ADD_FAILURE(); });
  const OutcomeSO& outcome = *Cards().LandAttackSuccessAction->SelectedOutcome;
  int stale = 0;
  // A listener left on the outcome from before the attack. The win has to clear it, or it would
  // run when this card is answered.
  const auto earlier = Cards().LandAttackSuccessAction->SelectedOutcome->OnClick.Add([&stale] { ++stale; });
  Open(9);
  // Read while the land is still the rival's; the win changes the owner and the population that
  // the chance depends on.
  const float raw = Attack().GetChanceVersusLand(Tile(9));
  ASSERT_LT(raw, 40) << "snapped to 0 after the first attack";

  // The roll draws 100, the highest there is: the first attack wins even so.
  PressAttack(9, {100});
  EXPECT_EQ(Record(9).Family, KingdomFamily::DERADUR);
  // The factor is a float widened to double. A plain 0.6 differs from it in the eighth digit or
  // so, and the exact comparison would fail.
  EXPECT_DOUBLE_EQ(Record(9).MoneyDouble, 5000 * static_cast<double>(0.6f)) << "the enemy factors of level 1";
  EXPECT_DOUBLE_EQ(Record(9).PopulationDouble, 9000 * static_cast<double>(0.5f));
  EXPECT_TRUE(CardShows(Cards().LandAttackSuccessAction));
  EXPECT_EQ(PopUp().CurrentLand(), nullptr) << "no reward pop-up the first time";
  EXPECT_FALSE(Panel().IsCanvasActive());
  EXPECT_EQ(Cards().SelectedLand.Get(), nullptr);
  EXPECT_GT(Record(7).MoneyDouble, rival) << "the rivals grow";
  EXPECT_EQ(Game().LandAttack, 1);
  ASSERT_EQ(events_.sent.size(), 1u);
  EXPECT_EQ(events_.sent[0].land, 9);
  EXPECT_EQ(events_.sent[0].chance, static_cast<int>(raw)) << "the unsnapped chance, cut";
  EXPECT_EQ(events_.sent[0].result, "win");
  EXPECT_EQ(events_.sent[0].landAttack, 1) << "counted before the event";

  ASSERT_EQ(publisher_->landActions.size(), 1u);
  const LandActionEventData& record = publisher_->landActions[0];
  EXPECT_EQ(record.land_action, "attack");
  EXPECT_EQ(record.triggered_by, "won");
  EXPECT_EQ(record.result, 1);
  EXPECT_EQ(record.land_id, "9");
  EXPECT_EQ(record.land_type, LandTypeName(Record(9).LandType));
  EXPECT_EQ(record.hc, 3000) << "the land's money times its factor, before it changed hands";
  EXPECT_EQ(record.soft_a, 4500);
  EXPECT_EQ(record.soft_d, 0) << "the dice board is locked";
  // The record holds one figure in both chance fields, and it is the whole kingdom's chance after
  // the handover, unlike the event's chance, which is from before the roll.
  const int now = static_cast<int>(Attack().GetChanceVersusKingdom(Tile(9)));
  EXPECT_EQ(record.attack_chance_after, now) << "worked out after the outcome";
  EXPECT_EQ(record.attack_chance_before, now);
  // The player started with one land; for a won attack both counts already include the new one.
  EXPECT_EQ(record.landCountOld, 2);
  EXPECT_EQ(record.landCountNow, 2);

  // Answering the card tells the milestone panels, and nothing else listens any more.
  Panel().SetSelectedLand(&Tile(9));
  outcome.InvokeOnClick();
  EXPECT_EQ(milestones.lands, std::vector<int>{9});
  EXPECT_EQ(stale, 0);
  Cards().LandAttackSuccessAction->SelectedOutcome->OnClick.Remove(earlier);
  LandTakenRewardHandler::LandTakenPopUpOpened->Remove(opened);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandAttackTest, ALaterWinOpensTheRewardPopUpFilledBeforeTheLandChangesHands) {
  // One attack already made: the win no longer counts as the first and takes the way through the
  // pop-up.
  Game().LandAttack = 1;
  Game().Tutorial->IsDiceRollActive = true;
  ChanceAgainstNine(80);
  Record(9).MoneyDouble = 9000;
  Record(9).PopulationDouble = 4000;
  // Keeps the chance at 80 with larger numbers: 16000 / (16000 + 4000). Changing one population
  // alone would move it off the step that snaps to 101.
  Record(1).PopulationDouble = 16000;
  std::vector<int> opened;
  const auto listener = LandTakenRewardHandler::LandTakenPopUpOpened->Add([&](int id) {
    opened.push_back(id);
    EXPECT_EQ(Record(id).Family, KingdomFamily::DERADUR) << "handed over before it shows";
  });
  // Snapped to 101, even the highest draw wins.
  Open(9);
  ASSERT_NEAR(Attack().GetChanceVersusLand(Tile(9)), 80, 0.01);
  PressAttack(9, {100});
  // The listener captures locals by reference, so it must be gone before they are.
  LandTakenRewardHandler::LandTakenPopUpOpened->Remove(listener);
  EXPECT_EQ(opened, std::vector<int>{9});
  EXPECT_EQ(PopUp().CurrentLand(), &Tile(9));
  const NewLandConqueredUI& view = *PopUp().landUI.Get();
  EXPECT_TRUE(view.Owner().ActiveInHierarchy());
  EXPECT_EQ(view.normalMoneyText->Text(), Utility::FormatCash(9000 * 0.6)) << "the enemy factors";
  EXPECT_EQ(view.normalPopulationText->Text(), Utility::FormatCash(4000 * 0.5));
  EXPECT_EQ(view.rewardMultiplierText->Text(), "Get x3") << "ConquerMultiplier_1";
  EXPECT_TRUE(view.normalDiceText->GetTransform().Parent()->Owner().ActiveSelf());
  EXPECT_EQ(view.normalDiceText->Text(), "+2") << "LandConquerDiceReward_Map1";
  EXPECT_EQ(Record(9).Family, KingdomFamily::DERADUR);
  EXPECT_FALSE(CardShows(Cards().LandAttackSuccessAction)) << "the pop-up instead of the card";
  EXPECT_FALSE(Panel().IsCanvasActive());
  EXPECT_EQ(Game().LandAttack, 2);
  ASSERT_EQ(publisher_->landActions.size(), 1u);
  EXPECT_EQ(publisher_->landActions[0].soft_d, 2) << "the conquest dice, once the board is open";
  EXPECT_EQ(publisher_->landActions[0].hc, 5400);

  // The rewarded multiplication, then closing twice: one announcement.
  PopUp().GiveReward();
  EXPECT_NEAR(Record(9).MoneyDouble, 9000 * static_cast<double>(0.6f) * 3, 1e-6);
  int closed = 0;
  const auto close = LandTakenRewardHandler::LandTakenPopUpClosed->Add([&](int id) {
    EXPECT_EQ(id, 9);
    ++closed;
  });
  // The second close finds nothing open, so the closed event is sent once however often the pop-up
  // is dismissed.
  PopUp().ClosePopUp(true);
  PopUp().ClosePopUp(false);
  LandTakenRewardHandler::LandTakenPopUpClosed->Remove(close);
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(view.Owner().ActiveInHierarchy());
  PopUp().GiveReward();
  EXPECT_NEAR(Record(9).MoneyDouble, 9000 * static_cast<double>(0.6f) * 3, 1e-6)
      << "nothing open, nothing given";
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// A loss draws in a fixed order: help if the kingdom has several lands, the roll, the king's fate,
// then the shares of money and of people. A fate of 5 or less kills the king, and his card takes
// precedence over the one for the kingdom's help.
TEST_F(LandAttackTest, ALostAttackRaisesItsCardAndCostsTheDefenderAShareOfItsMoneyAndPeople) {
  struct Case {
    const char* name;
    bool twoLands;
    std::vector<float> draws;  // [help], roll, fate, money share, population share
    // A pointer to the member, because the table names a card while the card itself is looked up
    // in the manager at the time of the check.
    eng::AssetRef<ActionSO> ActionManager::*card;
    const char* result;
  };
  const std::vector<Case> cases{
      {"the king falls at 5", false, {90, 5, 4, 6.5f}, &ActionManager::LandAttackFailKingDieAction, "death"},
      {"alone", false, {90, 5.01f, 6.5f, 4}, &ActionManager::LandAttackFailAction, "lose"},
      {"the whole kingdom", true, {10, 90, 50, 5, 5}, &ActionManager::LandAttackFailEnemyHelpAction, "lose"},
      {"the king falls with help too",
       true,
       {10, 90, 0, 5, 5},
       &ActionManager::LandAttackFailKingDieAction,
       "death"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Own(7, c.twoLands ? KingdomFamily::EMBERFALL : KingdomFamily::IRONVALE);
    Own(9, KingdomFamily::EMBERFALL);
    // Above 0, so the attack is not the certain first one, and the roll of 90 loses against a
    // chance of 45.
    Game().LandAttack = 4;
    ChanceAgainstNine(45);
    Record(9).MoneyDouble = 10000;
    Record(9).PopulationDouble = 1000 * 55.0 / 45;
    // Counts only when land 7 is Emberfall's: then 5% is taken from 40000 in all, otherwise 4% or
    // 6.5% from land 9's 10000.
    Record(7).MoneyDouble = 30000;
    // Emptied for each case, so that the counts of one below belong to this attack alone.
    events_.sent.clear();
    publisher_->landActions.clear();
    const double money = ResourceData::GetTotalMoney(KingdomFamily::EMBERFALL);
    const double people = ResourceData::GetTotalPopulation(KingdomFamily::EMBERFALL);
    const double playerMoney = Record(1).MoneyDouble;
    // Opened before the chance is read, since an open panel changes which castles give a bonus.
    Open(9);
    const float chance =
        c.twoLands ? Attack().GetChanceVersusKingdom(Tile(9)) : Attack().GetChanceVersusLand(Tile(9));

    PressAttack(9, c.draws);
    EXPECT_EQ(Record(9).Family, KingdomFamily::EMBERFALL);
    EXPECT_FALSE(Panel().IsCanvasActive());
    EXPECT_TRUE(CardShows(Cards().*c.card));
    EXPECT_EQ(Attack()._enemyDefendedWithHelp, c.twoLands);
    // The shares are counted from the end, because the help draw at the front is there only in the
    // cases with two lands.
    const std::size_t n = c.draws.size();
    const double moneyShare = c.draws[n - 2] / 100.0, peopleShare = c.draws[n - 1] / 100.0;
    EXPECT_NEAR(ResourceData::GetTotalMoney(KingdomFamily::EMBERFALL), money * (1 - moneyShare), 2);
    EXPECT_NEAR(ResourceData::GetTotalPopulation(KingdomFamily::EMBERFALL), people * (1 - peopleShare), 2);
    EXPECT_EQ(bounds_.back(), std::make_pair(4.f, 6.5f));
    // The player's losses are the card's result (a share of the kingdom's money and people).
    ASSERT_EQ(Cards().SelectedOutcome, (Cards().*c.card)->SelectedOutcome);
    // The player's losses are not scripted here; they are read from the outcome the card selected,
    // and the record and land 1's money must agree with it.
    const OutcomeSO& outcome = *Cards().SelectedOutcome;
    EXPECT_LT(outcome.IncomeChange, 0);
    EXPECT_NEAR(Record(1).MoneyDouble, playerMoney + outcome.IncomeChange, 1);
    EXPECT_EQ(Game().LandAttack, 5);
    ASSERT_EQ(events_.sent.size(), 1u);
    EXPECT_EQ(events_.sent[0].result, c.result);
    EXPECT_EQ(events_.sent[0].chance, static_cast<int>(chance));
    EXPECT_EQ(events_.sent[0].landAttack, 4) << "counted after the event";
    ASSERT_EQ(publisher_->landActions.size(), 1u);
    const LandActionEventData& record = publisher_->landActions[0];
    EXPECT_EQ(record.triggered_by, "lost");
    EXPECT_EQ(record.result, 0);
    EXPECT_EQ(record.hc, static_cast<int>(outcome.IncomeChange)) << "read from the card's result";
    EXPECT_EQ(record.soft_a, static_cast<int>(outcome.PopulationChange));
    EXPECT_NE(record.soft_a, 0);
    EXPECT_EQ(record.landCountNow, 1);
    // A card left open would let the next case see an active pop-up that its own attack did not
    // raise.
    Cards().CloseActionPopUp();
  }
}

TEST_F(LandAttackTest, TheRollFailsOnlyWhenTheDrawIsAboveTheSnappedChance) {
  Game().LandAttack = 1;
  struct Case {
    double raw;
    float roll;
    bool won;
  };
  // 45 stays 45; 55 counts as 60; 39 counts as 0 and only a draw of 0 wins.
  for (const Case c : {Case{45, 45, true}, Case{45, 45.01f, false}, Case{55, 59.9f, true},
                       Case{55, 60.1f, false}, Case{39, 0, true}, Case{39, 0.01f, false}}) {
    SCOPED_TRACE(std::to_string(c.raw) + " / " + std::to_string(c.roll));
    // A won case hands land 9 to the player and opens the reward pop-up, so the land goes back and
    // the pop-up closes before the next case. The populations are set anew as well, since either
    // result changes them.
    Own(9, KingdomFamily::EMBERFALL);
    PopUp().ClosePopUp(false);
    ChanceAgainstNine(c.raw);
    const float raw = Attack().GetChanceVersusLand(Tile(9));
    ASSERT_NEAR(raw, c.raw, 0.01);
    // A loss needs three more values: a fate of 50, which spares the king, and two shares of 5%.
    PressAttack(9, c.won ? std::vector<float>{c.roll} : std::vector<float>{c.roll, 50, 5, 5});
    EXPECT_EQ(Record(9).Family == KingdomFamily::DERADUR, c.won);
    // The controller keeps the raw chance, not the snapped one it rolled against.
    EXPECT_FLOAT_EQ(Attack()._chancePossibility, raw);
    Cards().CloseActionPopUp();
  }
}

TEST_F(LandAttackTest, BuyingAFreeLandTakesItsPriceInProportionAndRaisesTheSuccessCard) {
  // Two lands with 30000 and 10000 hold 75% and 25% of the money, so the price of 15900 splits
  // into 11925 and 3975.
  Own(4, KingdomFamily::DERADUR);
  Record(1).MoneyDouble = 30000;
  Record(4).MoneyDouble = 10000;
  Record(2).MoneyDouble = 10600;
  ASSERT_EQ(Record(2).Price, 15900);
  const double total = ResourceData::GetTotalMoney(KingdomFamily::DERADUR);
  // No draws: buying a free land involves no chance, and the event reports 100.
  PressAttack(2, {});
  EXPECT_EQ(Record(2).Family, KingdomFamily::DERADUR);
  EXPECT_NEAR(Record(1).MoneyDouble, 30000 - 15900 * 0.75, 1);
  EXPECT_NEAR(Record(4).MoneyDouble, 10000 - 15900 * 0.25, 1);
  EXPECT_NEAR(ResourceData::GetTotalMoney(KingdomFamily::DERADUR), total - 15900 + 10600, 1)
      << "the land's own money joins, times FreeLandMoney_1";
  EXPECT_EQ(Game().LandBought, 1);
  EXPECT_EQ(Game().LandAttack, 0) << "a purchase is no attack";
  EXPECT_TRUE(CardShows(Cards().LandAttackSuccessAction));
  EXPECT_EQ(PopUp().CurrentLand(), nullptr);
  EXPECT_FALSE(Panel().IsCanvasActive());
  ASSERT_EQ(events_.sent.size(), 1u);
  EXPECT_EQ(events_.sent[0].land, 2);
  EXPECT_EQ(events_.sent[0].chance, 100);
  EXPECT_EQ(events_.sent[0].result, "win");
  ASSERT_EQ(publisher_->landActions.size(), 1u);
  const LandActionEventData& record = publisher_->landActions[0];
  EXPECT_EQ(record.land_action, "buy");
  EXPECT_EQ(record.triggered_by, "buy");
  EXPECT_EQ(record.result, 1);
  // The price goes into the record as a negative amount, where a won attack reports its gain.
  EXPECT_EQ(record.hc, -15900);
  // For a purchase the old count is the one before the deal: lands 1 and 4, then land 2 as the
  // third.
  EXPECT_EQ(record.landCountOld, 2);
  EXPECT_EQ(record.landCountNow, 3);
  const int now = static_cast<int>(Attack().GetChanceVersusKingdom(Tile(2)));
  EXPECT_EQ(record.attack_chance_before, now);
  EXPECT_EQ(record.attack_chance_after, now);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LandAttackTest, APurchaseThePlayerCannotAffordIsRefusedWithoutAnyChange) {
  // Exactly the price is enough for the button to be enabled.
  Record(1).MoneyDouble = 15900;
  Open(2);
  ASSERT_TRUE(Panel()._attackButton->Interactable());
  // The money goes before the stale button is pressed.
  Record(1).MoneyDouble = 15899;
  // The handler is called directly with the button still enabled from before, so the refusal has
  // to come from a check made at the press itself.
  Panel().OnAttackButtonPressed();
  EXPECT_EQ(Record(2).Family, KingdomFamily::FREE_LAND);
  EXPECT_DOUBLE_EQ(Record(1).MoneyDouble, 15899);
  EXPECT_EQ(Game().LandBought, 0);
  EXPECT_TRUE(events_.sent.empty());
  EXPECT_TRUE(publisher_->landActions.empty());
  EXPECT_FALSE(CardShows(Cards().LandAttackSuccessAction));
  EXPECT_TRUE(Panel().IsCanvasActive());
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, "it is not bought"), 1) << w_.Logs().Dump();
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

// Restores a content value that a test changes.
class ContentFloat {
 public:
  // The key must name an existing row, because its value is read at once. row_ has to stay
  // declared before saved_, as members are initialized in declaration order.
  explicit ContentFloat(const std::string& key)
      : row_(DataManager::RegisteredInstance()->GetFloatData(key)), saved_(row_->Value) {}
  ~ContentFloat() { row_->Value = saved_; }
  void Set(float v) { row_->Value = v; }

 private:
  std::shared_ptr<ContainerFloatData> row_;
  float saved_;
};

// The land is raised until its money times the level's factor equals the floor: at level 1, 100
// becomes 500 / 0.6 = 833.33, which pays out 500. The floor is compared with the money before the
// factor, so 1500 at level 2 stays although only 975 of it would be paid.
TEST_F(LandAttackTest, ASmallConqueredLandIsToppedUpToTheLevelsMoneyFloor) {
  struct Case {
    int level, land;
    double money, expected;
  };
  const std::vector<Case> cases{
      {1, 9, 100, 500 / static_cast<double>(0.6f)},    {2, 9, 100, 1500 / static_cast<double>(0.65f)},
      {3, 9, 100, 2000 / static_cast<double>(0.7f)},   {4, 9, 100, 3000 / static_cast<double>(0.75f)},
      {5, 9, 100, 500 / static_cast<double>(0.8f)},    {2, 9, 1500, 1500},
      {2, 3, 100, 100} /* lands 1 to 3 keep theirs */, {1, 4, 499, 500 / static_cast<double>(0.6f)},
  };
  NewLandConqueredUI& view = *PopUp().landUI.Get();
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.level) + " / land " + std::to_string(c.land));
    Map().CurrentLandLevel = static_cast<LandLevel>(c.level);
    // Owned by a rival, so that the enemy factors apply and not those of a free land.
    Own(c.land, KingdomFamily::EMBERFALL);
    Record(c.land).MoneyDouble = c.money;
    view.SetUI(&Tile(c.land));
    EXPECT_NEAR(Record(c.land).MoneyDouble, c.expected, 1e-3);
  }
  // A factor of 0 cannot lift the land: it keeps its money.
  Map().CurrentLandLevel = LandLevel::Level1;
  ContentFloat factor("EnemyLandMoney_1");
  // Dividing the floor by this factor would give no finite amount, so the land is left at 100 and
  // the label shows nothing gained.
  factor.Set(0);
  Record(9).MoneyDouble = 100;
  view.SetUI(&Tile(9));
  EXPECT_DOUBLE_EQ(Record(9).MoneyDouble, 100);
  EXPECT_EQ(view.normalMoneyText->Text(), Utility::FormatCash(0.0));
  // The dice row waits for the dice board; a missing land changes nothing.
  Game().Tutorial->IsDiceRollActive = false;
  view.SetUI(&Tile(9));
  EXPECT_FALSE(view.normalDiceText->GetTransform().Parent()->Owner().ActiveSelf());
  // The view keeps the land it showed before instead of clearing it.
  view.SetUI(nullptr);
  EXPECT_EQ(view.selectedLand.Get(), &Tile(9));
}

TEST_F(LandAttackTest, TheMultiplierLabelUsesTheNumbersPlainText) {
  // The label is written by SetUI, so a new multiplier shows only after the next call. Whole
  // numbers carry no decimals: 3 gives "x3", not "x3.0".
  Lands().LandTakenRewardMultiplier = 2.5f;
  NewLandConqueredUI& view = *PopUp().landUI.Get();
  view.SetUI(&Tile(9));
  EXPECT_EQ(view.rewardMultiplierText->Text(), "Get x2.5");
  Lands().LandTakenRewardMultiplier = 3;
  view.SetUI(&Tile(9));
  EXPECT_EQ(view.rewardMultiplierText->Text(), "Get x3");
}

TEST_F(LandAttackTest, AReportedNullLandOpensNoPopUp) {
  // Reported as an error and then ignored: no land becomes current and the view stays hidden.
  PopUp().ActivateLandTaken(nullptr);
  EXPECT_EQ(PopUp().CurrentLand(), nullptr);
  EXPECT_FALSE(PopUp().landUI->Owner().ActiveInHierarchy());
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "ActivateLandTaken called with a null land."), 1);
}

}  // namespace

namespace {

TEST_F(LandAttackTest, TheLandTakenConfettiIsTheScreensConfettiPlayedOverTheCastle) {
  // One emitter is shared with the rest of the screen, so taking a land moves it to the castle and
  // plays it there.
  eng::UiParticleEmitter& confetti = *VFXManager::RegisteredInstance()->confettiParticle.Get();
  EXPECT_FALSE(confetti.IsPlaying()) << "stopped at start";
  Tile(1).SetLandTakingEffect(KingdomFamily::DERADUR);
  EXPECT_TRUE(confetti.IsPlaying());
  const eng::Vec3 castle = Tile(1)._castle->GetTransform().Position();
  // Only x and y are compared; the depth is not part of what this test promises.
  EXPECT_FLOAT_EQ(confetti.GetTransform().Position().x, castle.x);
  EXPECT_FLOAT_EQ(confetti.GetTransform().Position().y, castle.y);
}

}  // namespace
