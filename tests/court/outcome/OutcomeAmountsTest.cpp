/*
 * Pins the arithmetic that turns the changes stored on an OutcomeSO into the amounts a decision
 * applies. A typical test fills one outcome, packs the state of the kingdom into an
 * OutcomeAmountInputs and compares the getter's result with a worked figure, so the rules run
 * without a scene. The last two tests build a TestWorld, because there the inputs are gathered by
 * OutcomeAmountInputs::Current() from the ActionManager, the game record and the happiness source.
 * Those are globals, so what one test puts in them must not reach the next.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "court/actions/ActionManager.h"
#include "court/cards/ActionSO.h"
#include "court/cards/OutcomeSO.h"
#include "court/outcome/OutcomeAmountInputs.h"
#include "engine/testing/TestWorld.h"

namespace {

// Fields not named here keep the struct's defaults. The land level then counts as level 1, which
// the population tests rely on when they expect the level 1 band.
OutcomeAmountInputs Inputs(double money, double population = 0, float ratio = 1.0f) {
  OutcomeAmountInputs in;
  in.savedMoney = money;
  in.savedPopulation = population;
  in.balanceRatio = ratio;
  return in;
}

// With ratio set, change is read as a percentage of the saved money and not as a sum: 10 at 2000
// money gives 200.
std::shared_ptr<OutcomeSO> Money(double change, bool ratio = false) {
  auto o = std::make_shared<OutcomeSO>();
  o->IncomeChange = change;
  o->IsIncomeRatio = ratio;
  return o;
}

std::shared_ptr<OutcomeSO> Population(double change, bool ratio = false) {
  auto o = std::make_shared<OutcomeSO>();
  o->PopulationChange = change;
  o->IsPopulationRatio = ratio;
  return o;
}

// Taken from the class's own constants, so a change of the band moves the expected values with it
// and any rounding in a constant is the same on both sides of the comparison.
constexpr double kMin = static_cast<double>(OutcomeSO::MIN_INCOME_MODIFIER_PERCENT);
constexpr double kMax = static_cast<double>(OutcomeSO::MAX_INCOME_LOSS_PERCENT);

// The balance ratio is applied before the band: 200 at ratio 1.5 becomes 300, which lies inside 40
// to 900 for 1000 money and stays. A change of 10 is lifted to 40, and -5000 is cut to -900. Zero
// must stay zero, since lifting it to the minimum would turn a card without a money effect into
// one with 40.
TEST(OutcomeMoney, ScaledByTheBalanceRatioAndHeldInsideTheBand) {
  struct Case {
    double change;
    double money;
    float ratio;
    double expected;
  };
  const Case cases[] = {
      {500, 1000, 1.0f, 500},             // inside the band
      {10, 1000, 1.0f, kMin * 1000},      // a gain is at least 4 % of the money
      {100000, 1000, 1.0f, 100000},       // and has no upper bound
      {200, 1000, 1.5f, 300},             // the ratio scales first
      {-10, 1000, 1.0f, -kMin * 1000},    // a loss takes at least 4 %
      {-5000, 1000, 1.0f, -kMax * 1000},  // and at most 90 %
      {-300, 1000, 1.25f, -375},
      {0, 1000, 1.0f, 0},
      {-500, 0, 1.0f, 0},   // nothing to lose
      {500, 0, 1.0f, 500},  // a gain at zero money is the scaled amount
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.change << " at " << c.money << " x" << c.ratio);
    EXPECT_DOUBLE_EQ(Money(c.change)->GetIncomeChangeAmount(Inputs(c.money, 0, c.ratio)), c.expected);
  }
}

// A percentage change skips both steps. At ratio 3, -25 % of 2000 is still -500, where scaling
// would have made it -1500.
TEST(OutcomeMoney, RatioChangeIsAShareOfTheMoney) {
  EXPECT_DOUBLE_EQ(Money(10, true)->GetIncomeChangeAmount(Inputs(2000)), 200);
  EXPECT_DOUBLE_EQ(Money(-25, true)->GetIncomeChangeAmount(Inputs(2000, 0, 3.0f)),
                   -500);  // no ratio, no band
}

// The loan offer comes up exactly when the kingdom's money is below zero: a
// negative snapshot counts as zero, so a loss never turns into a gain and the
// band never has its bounds reversed.
TEST(OutcomeMoney, NegativeSnapshotCountsAsZero) {
  EXPECT_DOUBLE_EQ(Money(-500)->GetIncomeChangeAmount(Inputs(-1000)), 0);
  EXPECT_DOUBLE_EQ(Money(2000)->GetIncomeChangeAmount(Inputs(-1000)), 2000);
  // The scaling still applies at zero money: 2000 times 1.5 is 3000, and a gain has no upper bound
  // that could cut it to a share of nothing.
  EXPECT_DOUBLE_EQ(Money(2000)->GetIncomeChangeAmount(Inputs(-1000, 0, 1.5f)), 3000);
  EXPECT_DOUBLE_EQ(Money(-10, true)->GetIncomeChangeAmount(Inputs(-1000)), 0);
  EXPECT_DOUBLE_EQ(Money(10, true)->GetIncomeChangeAmount(Inputs(-1000)), 0);
}

// Unlike money, a population gain is capped as well as a loss. With 10000 people the band is 200
// to 4000 at level 1 and 500 to 6000 at the higher levels tried here, so the same change of 50
// gives 200 at level 1 and 500 at level 3.
TEST(OutcomePopulation, BandDependsOnTheLandLevel) {
  struct Case {
    double change;
    int landLevel;
    double expected;
  };
  const double p = 10000;
  const auto f = [](float v) { return static_cast<double>(v); };
  const Case cases[] = {
      {1000, 1, 1000},
      {50, 1, f(OutcomeSO::MIN_POP_MODIFIER_PERCENT_L1) * p},    // at least 2 %
      {9000, 1, f(OutcomeSO::MAX_POP_MODIFIER_PERCENT_L1) * p},  // at most 40 %, gains too
      {-9000, 1, -f(OutcomeSO::MAX_POP_MODIFIER_PERCENT_L1) * p},
      {-50, 1, -f(OutcomeSO::MIN_POP_MODIFIER_PERCENT_L1) * p},
      {50, 3, f(OutcomeSO::MIN_POP_MODIFIER_PERCENT) * p},    // 5 % beyond level 1
      {9000, 3, f(OutcomeSO::MAX_POP_MODIFIER_PERCENT) * p},  // 60 %
      {-9000, 6, -f(OutcomeSO::MAX_POP_MODIFIER_PERCENT) * p},
      {0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.change << " at level " << c.landLevel);
    OutcomeAmountInputs in = Inputs(0, p);
    in.landLevel = c.landLevel;
    EXPECT_DOUBLE_EQ(Population(c.change)->GetPopulationChangeAmount(in), c.expected);
  }
}

// With nobody to count, a plain gain of 800 gives zero too, whereas a money gain at zero money is
// paid in full.
TEST(OutcomePopulation, ZeroOrNegativePopulationGivesZero) {
  for (double pop : {0.0, -500.0}) {
    EXPECT_DOUBLE_EQ(Population(800)->GetPopulationChangeAmount(Inputs(0, pop)), 0);
    EXPECT_DOUBLE_EQ(Population(-800)->GetPopulationChangeAmount(Inputs(0, pop)), 0);
    EXPECT_DOUBLE_EQ(Population(10, true)->GetPopulationChangeAmount(Inputs(0, pop)), 0);
  }
  EXPECT_DOUBLE_EQ(Population(10, true)->GetPopulationChangeAmount(Inputs(0, 5000)), 500);
  // The clamp itself must hold against a negative population: its limits would be -5 and -10 here,
  // the minimum above the maximum.
  EXPECT_DOUBLE_EQ(OutcomeSO::_GetClampedPopulationChange(100, 0.1f, 0.2f, -50), 0);
}

// For both lost-war types the stored numbers are already final amounts, so the getters hand them
// back as they are. Working on them again would apply the war's share twice.
TEST(OutcomeAmounts, LostWarCardsReturnTheStoredAmounts) {
  for (ActionType type : {ActionType::WARLOST, ActionType::WARLOSTHARD}) {
    ActionSO card;
    card.TYPE = type;
    OutcomeSO o;
    o.IncomeChange = -130;  // filled in before applying: 13 % of the kingdom's money
    o.PopulationChange = -13;
    OutcomeAmountInputs in = Inputs(1000, 100);
    in.selectedAction = &card;
    EXPECT_DOUBLE_EQ(o.GetIncomeChangeAmount(in), -130);
    EXPECT_DOUBLE_EQ(o.GetPopulationChangeAmount(in), -13);
  }
}

// The title is matched as a whole and without regard to case. The loan's 7 people come back as 7,
// although the level 1 minimum for 100000 people is 2000. Its money takes the usual path: 10 times
// 2 is 20, which is lifted to the 4 % minimum of 40.
TEST(OutcomeAmounts, LoanCardTakesItsPopulationUnscaledButScalesItsMoney) {
  for (const char* title : {"LOAN", "loan", "Loan", "lOaN"}) {
    SCOPED_TRACE(title);
    ActionSO card;
    card.Title = title;
    OutcomeSO o;
    o.IncomeChange = 10;
    o.PopulationChange = 7;
    OutcomeAmountInputs in = Inputs(1000, 100000, 2.0f);
    in.selectedAction = &card;
    EXPECT_DOUBLE_EQ(o.GetPopulationChangeAmount(in), 7);
    EXPECT_DOUBLE_EQ(o.GetIncomeChangeAmount(in), kMin * 1000);
  }
  ActionSO other;
  // A longer title that merely begins with the word is an ordinary card, so its 7 people are
  // lifted to 2000.
  other.Title = "LOANS";
  OutcomeAmountInputs in = Inputs(0, 100000);
  in.selectedAction = &other;
  EXPECT_DOUBLE_EQ(Population(7)->GetPopulationChangeAmount(in),
                   static_cast<double>(OutcomeSO::MIN_POP_MODIFIER_PERCENT_L1) * 100000);
}

// The early rule holds up to a card count of 7 and the later one starts at 8: a loss of 9 at
// happiness 50 is softened to 5 at 7 cards and deepened to 11 at 8. Above 80 gains shrink and
// losses grow (5 gives 2, -1 gives -8); below 33 it is the reverse (2 gives 9, -6 gives -3). Both
// edges, 33 and 80, belong to the neutral band, and a change of zero stays zero throughout.
TEST(OutcomeHappiness, EarlyGameSoftensLossesLaterTheKingdomsMoodPulls) {
  struct Case {
    int v;
    int cardCount;
    int happiness;
    int expected;
  };
  const Case cases[] = {
      {-9, 7, 50, -5},  {-3, 0, 99, -3}, {9, 7, 99, 9},  {0, 7, 10, 0},  // early game
      {-9, 8, 50, -11}, {4, 8, 50, 6},                                   // neutral band 33..80
      {1, 8, 90, 1},    {-1, 8, 90, -8}, {5, 8, 81, 2},                  // above 80
      {-1, 8, 20, -1},  {2, 8, 32, 9},   {-6, 8, 0, -3},                 // below 33
      {3, 8, 33, 5},    {3, 8, 80, 5},   {0, 20, 90, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "v " << c.v << " cards " << c.cardCount << " T " << c.happiness);
    OutcomeSO o;
    o.HappinessChange = c.v;
    OutcomeAmountInputs in;
    in.actionCount = c.cardCount;
    in.totalHappiness = c.happiness;
    EXPECT_EQ(o.GetHappinessChangeAmount(false, in), c.expected);
    // The flag must make no difference to the amount, so each case is asked both ways.
    EXPECT_EQ(o.GetHappinessChangeAmount(true, in), c.expected);
  }
}

// Losses are halved toward zero but never vanish: -5 gives -2, while -1 stays -1. Income gains are
// left alone. Population gains grow by a quarter with the fraction dropped, so 4 gives 5 but 3
// (3.75) stays 3.
TEST(OutcomeBaseChanges, LossesShrinkAndPopulationGainsGrow) {
  const int incomes[][2] = {{-1, -1}, {-3, -1}, {-5, -2}, {-8, -4}, {0, 0}, {4, 4}};
  for (const auto& [b, expected] : incomes) {
    OutcomeSO o;
    o.BaseIncomeChange = b;
    EXPECT_EQ(o.GetBaseIncomeChange(), expected) << b;
  }
  const int populations[][2] = {{-1, -1}, {-3, -1}, {-5, -2}, {0, 0}, {1, 1}, {3, 3}, {4, 5}, {8, 10}};
  for (const auto& [b, expected] : populations) {
    OutcomeSO o;
    o.BasePopulationChange = b;
    EXPECT_EQ(o.GetBasePopulationChange(), expected) << b;
  }
}

TEST(OutcomeAmounts, StoredReadsAndPureness) {
  OutcomeSO o;
  o.IQPowerChange = 3;
  o.InfluencePowerChange = -2;
  o.MilitaryPowerChange = 5;
  o.GeneratorIncomeChange = 7;
  o.GeneratorPopulationChange = 8;
  o.RelationChange = -4;
  o.DiceRoll_High = 2;
  o.IncomeChange = -10;
  EXPECT_EQ(o.GetIqPowerChangeAmount(), 3);
  EXPECT_EQ(o.GetInfluencePowerChangeAmount(), -2);
  EXPECT_EQ(o.GetMilitaryPowerChangeAmount(), 5);
  EXPECT_EQ(o.GetGeneretorIncomeChange(), 7);
  EXPECT_EQ(o.GetGeneratorPopulationChange(), 8);
  EXPECT_EQ(o.GetRelationChange(), -4);
  EXPECT_EQ(o.GetDiceRoll(), 2);
  // The result is dropped on purpose. The computed amount here is -40, the 4 % minimum, and the
  // stored -10 must survive the call, or asking twice would give different answers.
  o.GetIncomeChangeAmount(Inputs(1000));
  EXPECT_EQ(o.IncomeChange, -10);
}

// Each source gets a value that differs from its default, so a field that Current() fails to fill
// shows up. The ratio 1.375 is exact in binary and loses nothing on its way through a float.
TEST(OutcomeAmounts, CurrentInputsComeFromTheDecisionEngineAndTheGameRecord) {
  eng::testing::TestWorld w;
  auto card = std::make_shared<ActionSO>();
  card->TYPE = ActionType::WARLOST;
  ActionManager& am = w.NewScene().CreateObject("Actions").AddComponent<ActionManager>();
  // The manager gets a frame to start before it is asked for as the instance that Current() reads.
  w.Frames(1);
  ASSERT_EQ(ActionManager::GetInstance(), &am);
  am.SavedMoney = 1234;
  am.SavedPopulation = 567;
  am.SelectedAction = card;
  auto data = std::make_shared<GameData>();
  data->BalanceRatio = 1.375f;
  data->ActionCount = 12;
  data->Map = std::make_shared<MapData>();
  data->Map->CurrentLandLevel = LandLevel::Level3;
  GlobalVariables::GameData = data;
  OutcomeAmountInputs::TotalHappinessSource = std::function<int()>([] { return 64; });

  const OutcomeAmountInputs in = OutcomeAmountInputs::Current();
  EXPECT_DOUBLE_EQ(in.savedMoney, 1234);
  EXPECT_DOUBLE_EQ(in.savedPopulation, 567);
  EXPECT_EQ(in.selectedAction, card.get());
  EXPECT_FLOAT_EQ(in.balanceRatio, 1.375f);
  EXPECT_EQ(in.actionCount, 12);
  EXPECT_EQ(in.landLevel, 3);
  EXPECT_EQ(in.totalHappiness, 64);

  // The overload without arguments must gather the inputs itself. The selected WARLOST card is
  // what keeps -99 as it is; with the ratio 1.375 applied it would be about -136.
  OutcomeSO o;
  o.IncomeChange = -99;
  EXPECT_DOUBLE_EQ(o.GetIncomeChangeAmount(), -99);  // WARLOST: stored amount
}

// The test above fills the game record and the happiness source, so when both run in one process
// these defaults also show that nothing is left over from it. The land level starts at 1 and not
// 0, which keeps the level 1 population band in force.
TEST(OutcomeAmounts, WithoutAGameEveryInputHasItsDefault) {
  eng::testing::TestWorld w;
  const OutcomeAmountInputs in = OutcomeAmountInputs::Current();
  EXPECT_EQ(in.savedMoney, 0);
  EXPECT_EQ(in.selectedAction, nullptr);
  EXPECT_EQ(in.actionCount, 0);
  EXPECT_EQ(in.landLevel, 1);
  EXPECT_EQ(in.totalHappiness, 0);
}

}  // namespace
