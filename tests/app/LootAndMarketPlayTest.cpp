// The built program in play mode on a saved dynasty whose map and village
// are open: the family view shows each member's money per second on the
// income plate, the map view's loot leaderboard ranks the rival lands with
// the player among them, and the village's market sells five food for 5,000.
#include <gtest/gtest.h>

#include <string>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using LootAndMarketPlay = play_test::SavedGamePlay;

using play_test::After;

TEST_F(LootAndMarketPlay, TheFamilyShowsIncomesTheLeaderboardRanksAndTheMarketSellsFood) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsMapActive = true;
    game.Tutorial->IsMapTutorialCompleted = true;
    game.Tutorial->IsTycoonActive = true;
    game.Tutorial->TycoonStepsCompleted = true;
  });
  Play("quit\n");  // the first start lays out the lands
  SetFirstLand(20000);
  const std::string out = Play(
      "wait 1\nstate TREE_VIEW\nstate MAP_VIEW\ntap \"Loot\"\nstate TYCOON\ntap \"Market\"\ntap "
      "\"Sell\"\nquit\n");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  // Each member's plate shows the money per second the member earns.
  const std::string family = After(out, "state TREE_VIEW");
  const auto king = family.find("[w1] object \"Aldric Thornbury\"\n      \"Aldric\" \"46\" \"$");
  EXPECT_NE(king, std::string::npos) << family;
  EXPECT_NE(family.find("/s\"\n", king), std::string::npos) << family;

  // The loot leaderboard: the rival lands by their kingdoms, with the player among them.
  const std::string loot = After(out, "tap \"Loot\"");
  EXPECT_NE(loot.find("\"The Boldest Raiders\"\n  \"1\"\n"), std::string::npos) << loot;
  EXPECT_NE(loot.find("\"DERADUR\""), std::string::npos) << loot;
  EXPECT_NE(loot.find("\"IRONVALE\""), std::string::npos) << loot;

  // The market sells the five food of a new village for 5,000.
  const auto before = play_test::MoneyAndPeople(After(out, "tap \"Market\""));
  const std::string market = After(out, "tap \"Market\"");
  EXPECT_NE(market.find("\"5.0 / 100.0\""), std::string::npos) << market;
  EXPECT_NE(market.find("\"Food\"\n  \"5\"\n  [4] button \"Sell\"\n  \"5K\""), std::string::npos) << market;
  const std::string sold = After(out, "tap \"Sell\"");
  EXPECT_EQ(play_test::MoneyAndPeople(sold).first, before.first + 5) << "in thousands\n" << sold;
  EXPECT_NE(sold.find("\"0.0 / 100.0\""), std::string::npos) << sold;
  EXPECT_NE(sold.find("[4] button \"Sell\" (not interactable)"), std::string::npos) << sold;
}

}  // namespace
