// The built program in play mode on a saved dynasty whose map is open and
// whose first land holds 20,000: free land 2 is bought from its panel (the
// head-up display's money falls by its price less the land's own money),
// the success card it raises is answered, then the first attack on a rival
// neighbour wins and shows the success card again.
#include <gtest/gtest.h>

#include <string>

#include "core/save/MapData.h"
#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using LandAttackPlay = play_test::SavedGamePlay;

using play_test::After;

constexpr const char* kSuccessCard = "\"The gates open to our army. The land is ours!\"";

TEST_F(LandAttackPlay, LandTwoIsBoughtThenTheFirstAttackOnARivalWins) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsMapActive = true; });
  // A first start writes the map's lands into the save; then land 1 gets the money.
  Play("wait 1\nquit\n");
  {
    DataManagerFacadeAdapter files(play_.DataDir());
    auto game = files.Load<GameData>("GameData");
    ASSERT_TRUE(game && game->Map && game->Map->LandList && !game->Map->LandList->empty());
    game->Map->LandList->at(0)->MoneyDouble = 20000;
    files.Save(*game, "GameData");
  }
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\nwait 3\ntap \"Build a road\"\ntap \"OK\"\nwait 1\ntap \"Land 2\"\n"
      "tap \"Buy\"\ntap \"OK\"\nwait 1\ntap \"Land 9\"\ntap \"Attack\"\nevents\ntap \"OK\"\nwait 1\n"
      "tap \"Land 2\"\nquit\n");

  // 20K before the purchase, 20,000 - 15,900 + 10,600 x 1 = 14.7K just after it.
  const std::string before = After(out, "tap \"Land 2\"");
  ASSERT_NE(before.find("canvas \"LandCanvas\""), std::string::npos) << out;
  EXPECT_NE(before.find("button \"Buy\"\n"), std::string::npos) << "affordable\n" << out;
  EXPECT_NE(before.find("canvas \"ResourceCanvas\" order -1\n  \"20K\""), std::string::npos) << out;
  const std::string bought = After(out, "tap \"Buy\"");
  EXPECT_NE(bought.find("canvas \"ResourceCanvas\" order -1\n  \"14.7K\""), std::string::npos) << out;
  EXPECT_EQ(bought.find("canvas \"LandCanvas\""), std::string::npos) << "the panel closes\n" << out;
  EXPECT_NE(bought.find(kSuccessCard), std::string::npos) << "the success card\n" << out;
  EXPECT_EQ(bought.find("LandTakenCanvas"), std::string::npos) << "no reward pop-up for a purchase\n" << out;

  // Answered, the card is gone; the first attack on Emberfall's land 9 wins.
  const std::string attacked = After(out, "tap \"Attack\"");
  ASSERT_NE(attacked, "") << out;
  EXPECT_NE(attacked.find(kSuccessCard), std::string::npos) << "the success card\n" << out;
  EXPECT_EQ(attacked.find("canvas \"LandCanvas\""), std::string::npos) << out;
  EXPECT_EQ(attacked.find("LandTakenCanvas"), std::string::npos) << "no reward pop-up the first time\n"
                                                                 << out;

  const std::string events = After(out, "events");
  EXPECT_NE(events.find("\"land_action\":\"buy\",\"land_id\":\"2\""), std::string::npos) << out;
  EXPECT_NE(events.find("\"land_action\":\"attack\",\"land_id\":\"9\""), std::string::npos) << out;
  EXPECT_NE(events.find("attack_result=win"), std::string::npos) << out;
  // Land 2 is the player's now: a tap opens its castle frame.
  const std::string own = out.substr(out.rfind("> tap \"Land 2\""));
  EXPECT_NE(own.find("canvas \"MainCastleCanvas\""), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
