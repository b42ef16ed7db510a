// The built program in play mode on a saved dynasty whose map is open: in
// the map view the timer brings the opening map cards about the player's
// land, one after the other, then an owner card and a card about a rival.
#include <gtest/gtest.h>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using MapCardPlay = play_test::SavedGamePlay;

using play_test::After;

// The decision card's canvas in a printed screen (the land labels name kingdoms too).
std::string CardCanvas(const std::string& screen) {
  const auto at = screen.find("canvas \"ActionCanvas\"");
  if (at == std::string::npos) return {};
  const auto end = screen.find("\ncanvas ", at + 1);
  return screen.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

TEST_F(MapCardPlay, TheMapTimerOpensTheOpeningCardsThenAnOwnerAndAForeignCard) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsMapActive = true; });
  const std::string out = Play(
      "wait 1\nstate MAP_VIEW\nwait 4\ntap \"Build a road\"\ntap \"OK\"\nwait 7\nevents\n"
      "tap \"Repair the tower -$300\"\ntap \"OK\"\nwait 7\nscreen\ntap \"Wait for the rain\"\ntap "
      "\"OK\"\n"
      "wait 8\nquit\n");
  const std::string first = After(out, "wait 4");
  EXPECT_NE(first.find("canvas \"ActionCanvas\""), std::string::npos) << out;
  EXPECT_NE(CardCanvas(first).find("\"DERADUR\""), std::string::npos)
      << "a card about the player's own land\n"
      << out;
  EXPECT_NE(first.find("Our banners fly over the lands of"), std::string::npos) << out;
  EXPECT_NE(first.find("] button \"Build a road\""), std::string::npos) << out;
  EXPECT_NE(After(out, "tap \"Build a road\"").find("\"Carts roll in. Trade follows.\""), std::string::npos)
      << out;
  const std::string second = After(out, "wait 7");
  EXPECT_NE(second.find("The elders of"), std::string::npos) << out;
  EXPECT_NE(second.find("\"Repair the tower -$300\""), std::string::npos) << out;
  EXPECT_NE(After(out, "events").find("Levels level_status=start;player_unique_level=26"), std::string::npos)
      << out;
  // Then an owner card about the player's land and a foreign card about a rival's.
  EXPECT_NE(CardCanvas(After(out, "screen")).find("\"DERADUR\""), std::string::npos) << out;
  const std::string foreign = After(out, "wait 8");
  EXPECT_NE(foreign.find("canvas \"ActionCanvas\""), std::string::npos) << out;
  EXPECT_EQ(CardCanvas(foreign).find("\"DERADUR\""), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
