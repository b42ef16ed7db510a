// The village's keeper and its technology panel in play mode on a saved
// game: a player who owns the capital gets the village half a second after
// start, and in the village view the technology button opens the panel,
// whose first card, bought, shows as learned and takes its price off the
// kingdom's money.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "map/lands/LandManager.h"
#include "tests/app/SavedGamePlay.h"

namespace {

class VillageTechnologyPlay : public play_test::SavedGamePlay {
 protected:
  std::shared_ptr<GameData> Saved() {
    return DataManagerFacadeAdapter(play_.DataDir()).Load<GameData>("GameData");
  }
};

// The head-up display's money in a screen listing, its short form read back
// ("5.3K" is 5300); -1 when it does not show.
double HudMoney(const std::string& screen) {
  const auto at = screen.find("canvas \"ResourceCanvas\"");
  if (at == std::string::npos) return -1;
  const auto q = screen.find("\n  \"", at);
  if (q == std::string::npos) return -1;
  std::size_t used = 0;
  const double value = std::stod(screen.substr(q + 4), &used);
  const char suffix = screen[q + 4 + used];
  return suffix == 'K' ? value * 1000 : suffix == 'M' ? value * 1e6 : value;
}

TEST_F(VillageTechnologyPlay, TheCapitalsOwnerGetsTheVillageHalfASecondAfterStart) {
  for (const bool ownsCapital : {true, false}) {
    SCOPED_TRACE(ownsCapital ? "the capital is the player's" : "the capital belongs to another");
    SaveADynasty();
    Play("quit\n");  // the first start lays out the lands
    {
      DataManagerFacadeAdapter saves(play_.DataDir());
      const auto game = saves.Load<GameData>("GameData");
      ASSERT_TRUE(game && game->Map && game->Tutorial);
      EXPECT_FALSE(game->Tutorial->IsTycoonActive);
      if (ownsCapital)
        for (const auto& land : *game->Map->LandList)
          if (land && land->LandID == LandManager::kCapitalId) land->Family = KingdomFamily::DERADUR;
      saves.Save(*game, "GameData");
    }
    const std::string out = Play("wait 1\nquit\n");
    EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
    const auto game = Saved();
    ASSERT_TRUE(game && game->Tutorial);
    EXPECT_EQ(game->Tutorial->IsTycoonActive, ownsCapital);
  }
}

TEST_F(VillageTechnologyPlay, TheTechnologyButtonOpensThePanelAndAnAffordableCardIsBought) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
  });
  Play("quit\n");
  SetFirstLand(5300, -1, [](LandData& first) { first.BaseIncomePerSec = 0; });

  const std::string out =
      Play("wait 1\nstate TYCOON\nwait 2\ntap \"Technology\"\ntap \"5K\"\ntap \"Population\"\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  const std::string opened = play_test::After(out, "tap \"Technology\"");
  for (const char* shown : {"\"Technology\"", "\"Market charters: +5% income\"", "button \"5K\"",
                            "button \"Unlock\nUpgrade 1\" (not interactable)", "button \"Income\""})
    EXPECT_NE(opened.find(shown), std::string::npos) << shown << "\n" << opened;
  EXPECT_EQ(opened.find("\"Learned\""), std::string::npos) << "nothing is bought yet\n" << opened;

  const std::string bought = play_test::After(out, "tap \"5K\"");
  EXPECT_EQ(bought.find("button \"5K\""), std::string::npos) << "the card's button hides\n" << bought;
  EXPECT_NE(bought.find("\"Learned\""), std::string::npos) << bought;
  EXPECT_NE(bought.find("button \"40K\" (not interactable)"), std::string::npos)
      << "the next card's prerequisite is bought: it shows its price\n"
      << bought;
  const double before = HudMoney(opened), after = HudMoney(bought);
  ASSERT_GE(before, 5300) << opened;
  EXPECT_GE(after, before - 5000) << bought;
  EXPECT_LT(after, before - 5000 + 100) << "the price is taken off the money\n" << bought;

  const std::string population = play_test::After(out, "tap \"Population\"");
  EXPECT_NE(population.find("\"Crop rotation: +5% population\""), std::string::npos) << population;
  EXPECT_EQ(population.find("\"Market charters: +5% income\""), std::string::npos) << population;

  const auto game = Saved();
  ASSERT_TRUE(game && game->Resource);
  EXPECT_EQ(game->GetInt("UI_TECH_INCOME_1", 0), 1) << "the purchase is saved under the card's description";
  EXPECT_FLOAT_EQ(game->Resource->IncomePerSecPercentageIncrease, 5);
}

}  // namespace
