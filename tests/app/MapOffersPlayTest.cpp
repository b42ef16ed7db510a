// The built program in play mode on a saved dynasty whose map is open and
// its tutorial done: the map view shows the conquest bar, and after 240 s of
// map play a money offer stands on the player's land; taking it plays the
// local advertisement, raises the money on the head-up display and shows
// the offer's card for the king.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using MapOffersPlay = play_test::SavedGamePlay;

using play_test::After;

TEST_F(MapOffersPlay, AMoneyOfferComesAfterFourMinutesOfMapPlayAndPaysTheKingdom) {
  SaveADynasty(46, 45, [](GameData& game) {
    game.Tutorial->IsMapActive = true;
    game.Tutorial->IsMapTutorialCompleted = true;
  });
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\ntap \"PauseButton\"\nwait 237\nwait 2\ntap \"X\"\ntap \"10.8K\"\nwait 1.5\n"
      "events\nquit\n");
  const std::string map = After(out, "state MAP_VIEW");
  EXPECT_NE(map.find("\"1/16\""), std::string::npos) << "the bar: the player's land of the 16 open\n" << out;
  EXPECT_EQ(After(out, "wait 237").find("canvas \"MoneyOffer"), std::string::npos) << "not yet\n" << out;

  // 240 s after the start the offer stands on the player's only land: 100/s (the
  // rewarded minimum) for the first stage's 108 s, counting down from 45 s.
  const std::string offer = After(out, "wait 2");
  const auto at = offer.find("canvas \"MoneyOffer 1\"");
  ASSERT_NE(at, std::string::npos) << out;
  EXPECT_NE(offer.find("\"Gold from afar\"", at), std::string::npos);
  EXPECT_NE(offer.find("] button \"10.8K\"", at), std::string::npos) << offer;
  EXPECT_EQ(offer.find("canvas \"PopulationOffer"), std::string::npos);
  EXPECT_NE(offer.find("canvas \"ResourceCanvas\" order -1\n  \"10K\""), std::string::npos) << offer;

  // Taken, the local advertisement plays for a second; then the money shows 10.8K more.
  EXPECT_NE(After(out, "tap \"10.8K\"").find("canvas \"MoneyOffer 1\""), std::string::npos)
      << "shown while the advertisement plays\n"
      << out;
  const std::string paid = After(out, "wait 1.5");
  EXPECT_EQ(paid.find("canvas \"MoneyOffer"), std::string::npos) << paid;
  static const std::regex money("canvas \"ResourceCanvas\" order -1\n  \"([0-9.]+)K\"");
  std::smatch m;
  ASSERT_TRUE(std::regex_search(paid, m, money)) << paid;
  EXPECT_GE(std::stod(m[1]), 20.8) << paid;
  EXPECT_LT(std::stod(m[1]), 21.5) << paid;
  EXPECT_NE(paid.find("\"Gold from Afar\""), std::string::npos) << "the offer's card for the king\n" << paid;
  EXPECT_NE(After(out, "events").find("MapMoney"), std::string::npos) << After(out, "events");
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
