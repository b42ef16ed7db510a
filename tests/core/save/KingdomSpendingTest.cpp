// Spending a kingdom's money and population from its lands in proportion to
// what each land holds, and whether the player can afford a price.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/save/ResourceData.h"
#include "core/state/GlobalVariables.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

// Comparisons with this value are false, so it shows which way a deduction or a price check falls
// when the amount is no number.
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

// One deduction: the player's lands before, the amount, the lands after and
// how often the change event was raised (once per paying land, once at the end).
struct Case {
  std::string what;
  std::vector<double> before;
  // A negative amount is a gain for the kingdom.
  double amount;
  std::vector<double> after;
  int events;
};

// PlayerLands has to run before the other helpers, because they read the game it puts into
// GlobalVariables and the rival it creates. The two counters are raised by the handlers it adds.
class KingdomSpendingTest : public SaveRecordsTest {
 protected:
  // The player's lands with these amounts of money (or population), then a
  // rival land that no deduction of the player may touch.
  void PlayerLands(const std::vector<double>& money, const std::vector<double>& population = {}) {
    auto game = NewGame();
    GlobalVariables::GameData = game;
    game->Map->LandList = save::NewList<save::Ptr<LandData>>();
    // The longer list decides how many lands there are. A land missing from the money list gets 1,
    // and one missing from the population list gets 20.
    for (std::size_t i = 0; i < std::max(money.size(), population.size()); ++i) {
      auto land = std::make_shared<LandData>(static_cast<int>(i) + 1, KingdomFamily::DERADUR,
                                             i < money.size() ? money[i] : 1, 0, 50, LandLevel::Level1, 0, 0,
                                             0, 0, 0, 0, 0, 0, LandType::Village);
      land->PopulationDouble = i < population.size() ? population[i] : 20;
      game->Map->LandList->push_back(land);
    }
    // Unlike the player's lands, the rival belongs to IRONVALE, and its 777 and 555 occur in no
    // case, so a stray deduction is easy to spot.
    rival_ = std::make_shared<LandData>(99, KingdomFamily::IRONVALE, 777, 0, 50, LandLevel::Level1, 0, 0, 0,
                                        0, 0, 0, 0, 0, LandType::Village);
    rival_->PopulationDouble = 555;
    game->Map->LandList->push_back(rival_);
    LandData::OnMoneyChanged->Add([this] { ++moneyEvents_; });
    LandData::OnPopulationChanged->Add([this] { ++populationEvents_; });
  }
  std::vector<double> Money() const {
    std::vector<double> out;
    for (const auto& land : *GlobalVariables::GameData.Get()->Map->LandList)
      if (land->IsPlayer()) out.push_back(land->MoneyDouble);
    return out;
  }
  std::vector<double> Population() const {
    std::vector<double> out;
    for (const auto& land : *GlobalVariables::GameData.Get()->Map->LandList)
      if (land->IsPlayer()) out.push_back(land->PopulationDouble);
    return out;
  }
  void ExpectRivalUntouched() const {
    // Exact comparison is right here, since the values must not have been written to at all.
    EXPECT_EQ(rival_->MoneyDouble, 777);
    EXPECT_EQ(rival_->PopulationDouble, 555);
  }

  save::Ptr<LandData> rival_;
  int moneyEvents_ = 0;
  int populationEvents_ = 0;
};

TEST_F(KingdomSpendingTest, MoneyIsTakenInProportionToEachLandsShare) {
  const double big = 1e10;
  // A land pays amount * its money / total, cut to a whole number. For 300 and 100 with 100 to
  // pay, the shares are 75 and 25. With 100 and -40 the total is 60, so paying 30 takes 50 from
  // the first and -20 from the second, leaving 50 and -20. Three events mean that both lands went
  // through their shares, even when a share was 0; one event means that the shares were skipped.
  const Case cases[] = {
      {"a quarter and three quarters", {300, 100}, 100, {225, 75}, 3},
      {"more than the kingdom holds empties every land", {300, 100}, 500, {0, 0}, 1},
      {"exactly what the kingdom holds", {300, 100}, 400, {0, 0}, 3},
      {"shares of one half are cut to nothing", {1, 1}, 1, {1, 1}, 3},
      {"nothing to pay", {300, 100}, 0, {300, 100}, 3},
      {"an indebted land's share is negative and adds to it", {100, -40}, 30, {50, -20}, 3},
      {"shares beyond the 32-bit range saturate at both ends",
       {2 * big, -big},
       big,
       {2 * big - 2147483647.0, -big + 2147483648.0},
       3},
      {"a share that is not a number is 0", {300, 100}, kNaN, {300, 100}, 3},
      // A total of 0: no share is ever worked out against it.
      {"nothing against a total of 0", {40, -40}, 0, {40, -40}, 1},
      {"a gain against a total of 0", {40, -40}, -5, {40, -40}, 1},
      {"a cost against a total of 0 empties every land", {40, -40}, 5, {0, 0}, 1},
      {"a cost against lands holding nothing", {0, 0}, 5, {0, 0}, 1},
      // In debt: spending never raises the kingdom.
      {"nothing to pay while in debt", {50, -100}, 0, {50, -100}, 1},
      {"a cost while in debt empties the lands that hold money", {50, -100}, 10, {0, -100}, 1},
      {"a gain not above the debt", {50, -100}, -60, {50, -100}, 1},
      {"a gain between the debt and 0", {50, -100}, -20, {50, -100}, 1},
  };
  for (const Case& c : cases) {
    PlayerLands(c.before);
    // Clearing the counter here leaves just the events of the deduction itself.
    moneyEvents_ = 0;
    ResourceData::DeductMoneyAmountProportionally(KingdomFamily::DERADUR, c.amount);
    // The doubles can be compared exactly because the shares taken are whole numbers.
    EXPECT_EQ(Money(), c.after) << c.what;
    EXPECT_EQ(moneyEvents_, c.events) << c.what;
    ExpectRivalUntouched();
    // The next PlayerLands adds its handlers again. If the earlier ones stayed, each event would
    // be counted more than once.
    eng::ProcessStatics::ResetAll();
  }
}

TEST_F(KingdomSpendingTest, PopulationIsTakenInProportionAndNeverBelowTheMinimum) {
  // Each land keeps at least 10 people. With 50 and 12 and an amount of 31, the shares are 25 and
  // 6; the second would leave 6, so that land stops at 10. The kingdom then gives up 27 in all, as
  // the shortfall is not moved to another land.
  const Case cases[] = {
      {"more than the kingdom holds leaves every land at its minimum", {50, 30}, 200, {10, 10}, 1},
      {"five eighths and three eighths", {50, 30}, 40, {25, 15}, 3},
      {"a share that would pass the minimum stops there", {50, 12}, 31, {25, 10}, 3},
      {"nothing to pay", {50, 30}, 0, {50, 30}, 3},
  };
  for (const Case& c : cases) {
    PlayerLands({}, c.before);
    populationEvents_ = 0;
    ResourceData::DeductPopulationAmountProportionally(KingdomFamily::DERADUR, c.amount);
    EXPECT_EQ(Population(), c.after) << c.what;
    EXPECT_EQ(populationEvents_, c.events) << c.what;
    // The population deduction must not raise the money event, so listeners to one are not woken
    // by the other.
    EXPECT_EQ(moneyEvents_, 0) << c.what;
    ExpectRivalUntouched();
    eng::ProcessStatics::ResetAll();
  }
}

TEST_F(KingdomSpendingTest, AKingdomWithoutLandsOnlyRaisesTheFinalEvents) {
  // The game has lands of DERADUR and IRONVALE but none of EMBERFALL, so no land pays and each
  // deduction raises its closing event alone.
  PlayerLands({300});
  ResourceData::DeductMoneyAmountProportionally(KingdomFamily::EMBERFALL, 100);
  ResourceData::DeductPopulationAmountProportionally(KingdomFamily::EMBERFALL, 100);
  EXPECT_EQ(moneyEvents_, 1);
  EXPECT_EQ(populationEvents_, 1);
  EXPECT_EQ(Money(), std::vector<double>{300});
  ExpectRivalUntouched();
}

TEST_F(KingdomSpendingTest, APriceIsAffordableUpToThePlayersTotalMoney) {
  struct PriceCase {
    std::vector<double> money;
    double price;
    bool affordable;
  };
  // The total counts debts as well: 100 and -140 make -40, so a price of -40 is just affordable
  // and 0 is not. A price equal to the total passes, as 400 does, while 400.5 fails.
  const PriceCase cases[] = {
      {{300, 100}, 400, true},  {{300, 100}, 400.5, false},
      {{300, 100}, 0, true},    {{100, -140}, 0, false},  // in debt even nothing is too dear
      {{100, -140}, -40, true}, {{300}, kNaN, false},
  };
  for (const PriceCase& c : cases) {
    PlayerLands(c.money);
    EXPECT_EQ(ResourceData::IsAffordable(c.price), c.affordable)
        << c.money.size() << " lands, price " << c.price;
    eng::ProcessStatics::ResetAll();
  }
}

}  // namespace
