// The loot leaderboard of the map view in the game scene: each rival land's
// loot grows from the wall clock, its growth rate and the player's income
// per second; the player's loot is what raids and steals brought in.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/neighbours/IIncomeManager.h"
#include "engine/time/WallClock.h"
#include "engine/ui/Image.h"
#include "map/leaderboard/LeaderboardListItem.h"
#include "map/scene/BuildLootLeaderboard.h"
#include "presentation/popup/PopUpManager.h"
#include "tests/map/lands/MapFixture.h"

namespace {

class FixedIncome : public eng::Component, public IIncomeManager {
 public:
  int perSecond = 100;
  void OnCreate() override { IIncomeManager::Register(*this, *this); }
  void OnDestroy() override { IIncomeManager::Unregister(this); }
  int GetIncomePerSecond() const override { return perSecond; }
};

class LootLeaderboardTest : public map_test::MapTest {
 protected:
  void SetUp() override {
    MapTest::SetUp();
    income_ = &w_.Engine().Scenes().ActiveScene().CreateObject("Income").AddComponent<FixedIncome>();
  }
  LeaderboardUIMenu& Menu() { return *map_->hud.loot; }
  LeaderboardManager& Manager() { return *Menu().leaderboardManager.Get(); }
  // Rows as "rank name money", the player's marked with "*" when green.
  std::vector<std::string> Rows() {
    std::vector<std::string> rows;
    for (eng::Transform* child : Menu().contentParent->Children()) {
      if (!child->Owner().ActiveSelf()) continue;
      const auto* item = child->Owner().GetComponent<LeaderboardListItem>();
      const auto* image = child->Owner().GetComponent<eng::Image>();
      const bool green = image && image->GetColor() == eng::Color{0, 1, 0, 1};
      rows.push_back(item->countryRank->Text() + " " + item->countryNameText->Text() + " " +
                     item->countryMoenyText->Text() + (green ? "*" : ""));
    }
    return rows;
  }
  std::vector<LeaderboardManager::LeaderboardEntry> Update() {
    std::vector<LeaderboardManager::LeaderboardEntry> got;
    const auto sub = Manager().OnLeaderboardReady.Add(
        [&](const std::vector<LeaderboardManager::LeaderboardEntry>& entries) { got = entries; });
    Manager().UpdateLeaderboard();
    Manager().OnLeaderboardReady.Remove(sub);
    return got;
  }
  // The factor a second of play gives land `id` now: rate × wave × income.
  double PerSecond(int id, double rate) {
    const double now = static_cast<double>(LeaderboardManager::GetUnixNow());
    return rate * (1 + 0.03 * std::sin(now * 0.001 + id * 37.0)) * income_->perSecond;
  }
  FixedIncome* income_ = nullptr;
};

TEST_F(LootLeaderboardTest, RivalsGrowFromOneToFiftyNineSecondsThenByTheClock) {
  for (int id = 1; id <= 88; ++id) Own(id, id <= 4 ? KingdomFamily::FREE_LAND : KingdomFamily::IRONVALE);
  Own(1, KingdomFamily::DERADUR);
  Manager().landsFakeGrowthRate = {0.5f, 0.25f};  // lands 2 and beyond grow at the last rate
  const std::int64_t now = LeaderboardManager::GetUnixNow();
  const auto first = Update();
  ASSERT_EQ(first.size(), 85u) << "84 rival lands, no free land, and the player";
  for (int id = 5; id <= 88; ++id) {
    const LandData& land = Record(id);
    EXPECT_EQ(land.LastUpdatedUnix, now);
    // The stored value is the shown one at single precision.
    const auto shown = std::find_if(first.begin(), first.end(), [&](const auto& e) {
      return static_cast<float>(e.Coins) == static_cast<float>(land.AIStealMoeny) && e.LandName == "IRONVALE";
    });
    ASSERT_NE(shown, first.end()) << id;
    const double seconds = land.AIStealMoeny / PerSecond(id, 0.25);
    EXPECT_NEAR(seconds, std::round(seconds), 1e-3) << id;
    EXPECT_GE(std::round(seconds), 1) << id;
    EXPECT_LE(std::round(seconds), 59) << id;
  }
  // Opened again within the same second: nothing added.
  const double before = Record(9).AIStealMoeny;
  Update();
  EXPECT_EQ(Record(9).AIStealMoeny, before);

  // Ten seconds later, ten seconds more; a clock set back lowers the value.
  w_.Engine().Wall().Advance(10);
  Update();
  EXPECT_NEAR(Record(9).AIStealMoeny, static_cast<float>(before + 10 * PerSecond(9, 0.25)), 0.01);
  const double later = Record(9).AIStealMoeny;
  w_.Engine().Wall().Advance(-5);
  Update();
  EXPECT_NEAR(Record(9).AIStealMoeny, static_cast<float>(later - 5 * PerSecond(9, 0.25)), 0.01);

  // Below 0, the land starts over from 0 with a fresh 1 to 59 s.
  Record(9).AIStealMoeny = -3;
  Update();
  const double fresh = Record(9).AIStealMoeny / PerSecond(9, 0.25);
  EXPECT_GE(fresh, 0.999);
  EXPECT_LE(fresh, 59.001);
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST_F(LootLeaderboardTest, GrowthRatesFallBackToTheLastRateAndToTheDefault) {
  struct Case {
    std::vector<float> rates;
    int land;
    float expected;
  };
  for (const Case& c : {Case{{}, 5, -1}, Case{{0.3f, 0.4f}, 1, 0.3f}, Case{{0.3f, 0.4f}, 2, 0.4f},
                        Case{{0.3f, 0.4f}, 60, 0.4f}}) {
    Manager().landsFakeGrowthRate = c.rates;
    EXPECT_FLOAT_EQ(Manager().GetGrowthRate(c.land), c.expected) << c.land;
  }
  // An empty table and a rate of 0 both grow at 0.2.
  for (int id = 1; id <= 88; ++id) Own(id, KingdomFamily::FREE_LAND);
  Own(1, KingdomFamily::DERADUR);
  Own(7, KingdomFamily::IRONVALE);
  Own(8, KingdomFamily::IRONVALE);
  Manager().landsFakeGrowthRate = {1, 1, 1, 1, 1, 1, 0};
  Update();
  Manager().landsFakeGrowthRate = {};
  w_.Engine().Wall().Advance(4);
  const double seven = Record(7).AIStealMoeny;
  const double eight = Record(8).AIStealMoeny;
  Update();
  EXPECT_NEAR(Record(7).AIStealMoeny - seven, 4 * PerSecond(7, 0.2), 0.01);
  EXPECT_NEAR(Record(8).AIStealMoeny - eight, 4 * PerSecond(8, 0.2), 0.01);
}

TEST_F(LootLeaderboardTest, TheMenuRanksHighToLowWithThePlayerLastOnTiesAndInGreen) {
  for (int id = 1; id <= 88; ++id) Own(id, KingdomFamily::FREE_LAND);
  Own(1, KingdomFamily::DERADUR);
  for (int id : {5, 6, 9}) Own(id, id == 9 ? KingdomFamily::DREADMIRE : KingdomFamily::IRONVALE);
  // Already simulated this second: the stored values stand.
  const std::int64_t now = LeaderboardManager::GetUnixNow();
  for (auto [id, loot] : {std::pair{5, 2000.0}, {6, 9000.0}, {9, 2000.0}}) {
    Record(id).AIStealMoeny = loot;
    Record(id).LastUpdatedUnix = now;
  }
  Map().totalStealMoney = 1500;
  Map().totalRaidMoney = 500;

  // Not over a pop-up.
  ChangeState(GameStates::MAP_VIEW);
  PopUpManager::IsTransactionActive = true;
  Menu().OnLeaderboardButtonClicked();
  EXPECT_FALSE(Menu().Owner().ActiveSelf());
  PopUpManager::IsTransactionActive = false;
  Menu().OnLeaderboardButtonClicked();
  ASSERT_TRUE(Menu().Owner().ActiveSelf());
  EXPECT_EQ(Rows(),
            (std::vector<std::string>{"1 IRONVALE 9K", "2 IRONVALE 2K", "3 DREADMIRE 2K", "4 DERADUR 2K*"}));

  // Reopened with nothing looted: the player ranks behind every rival.
  Menu().OnCloseButtonClicked();
  Map().totalStealMoney = Map().totalRaidMoney = 0;
  Menu().OnLeaderboardButtonClicked();
  EXPECT_EQ(Rows().back(), "4 DERADUR 0*");
  EXPECT_EQ(Faults(), 0) << w_.Logs().Dump();
}

TEST(LootGrowthRates, BadRatesAreReportedAndGrowAtTheDefault) {
  eng::testing::TestWorld w;
  EXPECT_EQ(ParseLootGrowthRates(R"({"landsFakeGrowthRate": [0.5, "x", 0.25]})", "LootLeaderboard.json"),
            (std::vector<float>{0.5f, 0, 0.25f}));
  EXPECT_TRUE(ParseLootGrowthRates("not json", "LootLeaderboard.json").empty());
  EXPECT_TRUE(ParseLootGrowthRates(R"({"rates": []})", "LootLeaderboard.json").empty());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 3) << w.Logs().Dump();
}

}  // namespace
