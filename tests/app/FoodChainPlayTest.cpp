// The food chain in play mode on a saved game whose town hall, farm,
// cookhouse and food post are built, with two farmers hired and the food
// order not in delivery: in the village view the farmers plant, harvest,
// grind and cook, so within two minutes the head-up display's food count and
// money rise beyond what the kingdom's tick alone pays, and nothing is logged
// as an error.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class FoodChainPlay : public play_test::SavedGamePlay {
 protected:
  // The head-up display's figures in a screen listing, first the kingdom's money.
  static std::vector<std::string> Figures(const std::string& screen) {
    std::vector<std::string> figures;
    const auto at = screen.find("canvas \"ResourceCanvas\"");
    EXPECT_NE(at, std::string::npos) << screen;
    const auto end = screen.find("\ncanvas", at + 1);
    for (auto q = screen.find("\n  \"", at); q != std::string::npos && q < end;
         q = screen.find("\n  \"", q + 1))
      figures.push_back(screen.substr(q + 4, screen.find('"', q + 4) - q - 4));
    return figures;
  }
  // A money figure as the display abbreviates it ("111", "1.5K").
  static double Amount(const std::string& figure) {
    const double value = std::stod(figure);
    if (figure.ends_with("K")) return value * 1e3;
    if (figure.ends_with("M")) return value * 1e6;
    return value;
  }
  // The food figure: the food count over the cookhouse's capacity.
  static double FoodCount(const std::vector<std::string>& figures) {
    for (const std::string& f : figures)
      if (f.find(" / ") != std::string::npos) return std::stod(f);
    ADD_FAILURE() << "no food figure";
    return -1;
  }
};

TEST_F(FoodChainPlay, TwoFarmersRaiseTheFoodAndTheMoneyWithinTwoMinutes) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
    for (const char* key : {"TownHallTownHallUnlocked", "FarmFarmUnlocked", "CookhouseCookhouseUnlocked",
                            "FoodPostFoodPostUnlocked"})
      game.SetInt(key, 1);
    game.SetInt("TownHall_TownHall_Farmer_Hire", 2);
  });
  Play("quit\n");  // the first start lays out the lands
  SetFirstLand(100);
  const std::string out = Play("wait 1\nstate TYCOON\nwait 120\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const auto before = Figures(play_test::After(out, "state TYCOON"));
  const auto after = Figures(play_test::After(out, "wait 120"));
  ASSERT_FALSE(before.empty() || after.empty()) << out;
  EXPECT_EQ(FoodCount(before), 5) << out;
  EXPECT_GE(FoodCount(after), 7) << "each farmer cooked at least one load\n" << out;
  EXPECT_GT(Amount(after[0]), Amount(before[0])) << out;
}

}  // namespace
