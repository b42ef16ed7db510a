// The village's houses and watermill in play mode on a saved game whose
// village runs with the first house (at its second look) and the watermill
// built, and whose first land holds little enough that the head-up display
// shows its money and people to the unit: in the village view a house cycle
// raises them beyond the kingdom's own tick, and the water figure shows the
// watermill's supply against what the house drinks.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class HousesAndWaterPlay : public play_test::SavedGamePlay {};

TEST_F(HousesAndWaterPlay, AHouseCyclePaysBeyondTheTickAndTheWaterFigureShowsSupplyAgainstDemand) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
    game.SetInt("HouseHouse_1Unlocked", 1);
    game.SetInt("WatermillWatermillUnlocked", 1);
    game.SetInt("BuildingViewHouse_1", 1);  // its second look: it drinks the row's 2 + 1
  });
  Play("quit\n");  // the first start lays out the lands
  SetFirstLand(100, 200);

  std::string script = "wait 1\nstate TYCOON\n";
  constexpr int kSeconds = 12;
  for (int i = 0; i < kSeconds; ++i) script += "wait 1\n";
  const std::string out = Play(script + "quit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  const std::string village = play_test::After(out, "state TYCOON");
  EXPECT_NE(village.find("\n  \"11.0\"\n  \"/\"\n  \"3.0\"\n"), std::string::npos)
      << "the watermill's 11 against the house's 3\n"
      << village;

  // The rise of each second: the tick pays the same every second, and the
  // seconds in which a house cycle ends pay its money and people on top.
  std::vector<int> money, people;
  std::size_t at = out.find("> state TYCOON");
  for (int i = 0; i < kSeconds; ++i) {
    at = out.find("> wait 1\n", at + 1);
    ASSERT_NE(at, std::string::npos);
    const auto [m, p] = play_test::MoneyAndPeople(out.substr(at, out.find("\n> ", at + 1) - at));
    money.push_back(m);
    people.push_back(p);
  }
  std::vector<int> moneyRise, peopleRise;
  for (int i = 1; i < kSeconds; ++i) {
    moneyRise.push_back(money[i] - money[i - 1]);
    peopleRise.push_back(people[i] - people[i - 1]);
  }
  const int tickMoney = *std::min_element(moneyRise.begin(), moneyRise.end());
  const int tickPeople = *std::min_element(peopleRise.begin(), peopleRise.end());
  EXPECT_GT(tickMoney, 0) << out;
  int cycles = 0;
  for (std::size_t i = 0; i < moneyRise.size(); ++i) {
    if (moneyRise[i] == tickMoney) continue;
    ++cycles;
    EXPECT_GE(moneyRise[i], tickMoney + 10) << "House_1 earns 10 a cycle; second " << i + 1 << "\n" << out;
    EXPECT_GE(peopleRise[i], tickPeople + 1) << "and 1 person; second " << i + 1 << "\n" << out;
  }
  EXPECT_GE(cycles, 2) << "a cycle every 5 s\n" << out;
}

}  // namespace
