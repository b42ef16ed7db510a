// The built program in play mode on a saved dynasty whose resource tutorial
// is done and whose people are ten short of the map's threshold: the map
// opens in the family view a second later, and with no map-unlock tutorial
// in the game the family view's time goes on: its calendar moves and its
// people keep growing.
#include <gtest/gtest.h>

#include <string>

#include "core/save/TutorialData.h"
#include "tests/app/SavedGamePlay.h"

namespace {

using MapUnlockTimePlay = play_test::SavedGamePlay;

using play_test::After;

// The calendar's date in a screen listing ("dd/mm/yyyy").
std::string Date(const std::string& screen) {
  const auto at = screen.find("/600\"");
  return at == std::string::npos || at < 6 ? std::string() : screen.substr(at - 5, 9);
}

TEST_F(MapUnlockTimePlay, TheFamilyViewGoesOnOnceTheMapOpens) {
  SaveADynasty(46, 45, [](GameData& game) { game.Tutorial->IsResourceTutorialCompleted = true; });
  Play("wait 1\nquit\n");
  SetFirstLand(5000, 14990);
  EditGame([](GameData& game) { game.Tutorial->IsMapActive = false; });
  const std::string out = Play("screen\nwait 1.5\nwait 0.5\nwait 0.5\nwait 0.5\nwait 2\nquit\n");
  EXPECT_NE(After(out, "screen").find("button \"Map\" (not interactable)"), std::string::npos) << out;
  // The first listing with the map button open, and the last one.
  const auto open = out.find("] button \"Map\"\n");
  ASSERT_NE(open, std::string::npos) << "the map opened\n" << out;
  const std::string opened = out.substr(out.rfind("\n> ", open));
  const std::string last = out.substr(out.rfind("> wait 2"));
  ASSERT_FALSE(Date(opened).empty()) << out;
  EXPECT_NE(Date(last), Date(opened)) << "the calendar moves on\n" << out;
  EXPECT_NE(last.find("canvas \"ActionCanvas\""), std::string::npos) << "the cards keep coming\n" << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
