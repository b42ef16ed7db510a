// The built program in play mode: the view bar at the bottom of the screen
// switches between the views the save has unlocked, and the mission list's
// tab opens and closes.
#include <gtest/gtest.h>

#include <regex>
#include <string>

#include "tests/court/scene/SavedGamePlay.h"

namespace {

class ViewBarPlay : public play_test::SavedGamePlay {
 protected:
  // The map and administration are open, the village and the dice board
  // locked; the resource and village tutorials are done.
  void SaveAnOpenedKingdom() {
    SaveADynasty(46, 45, [](GameData& game) {
      TutorialData& t = *game.Tutorial;
      t.IsResourceTutorialCompleted = true;
      t.IsMapActive = true;
      t.IsAdministrativeActive = true;
      t.TycoonStepsCompleted = true;
      t.TycoonActiveLimit = 25000;
    });
  }
  // The number of the last listed button with that caption; 0 when none.
  static int Number(const std::string& out, const std::string& caption) {
    const std::regex line("\\[([0-9]+)\\] button \"" + caption + "\"");
    int number = 0;
    for (std::sregex_iterator it(out.begin(), out.end(), line), end; it != end; ++it)
      number = std::stoi((*it)[1]);
    return number;
  }
  static std::string After(const std::string& out, const std::string& command) {
    const auto at = out.find("> " + command + "\n");
    return at == std::string::npos ? std::string() : out.substr(at);
  }
};

TEST_F(ViewBarPlay, ANewGamesBarIsGreyedUntilTheDynastyStands) {
  const std::string out = Play("wait 0.5\nquit\n");
  const std::string bar = out.substr(out.find("canvas \"StateSelectionCanvas\""));
  for (const char* caption : {"Map", "Court", "Family", "Village", "Dice"})
    EXPECT_NE(bar.find(std::string("button \"") + caption + "\" (not interactable)"), std::string::npos)
        << caption << out;
}

TEST_F(ViewBarPlay, TheBarSwitchesBetweenUnlockedViewsAndShowsTheLockedThresholds) {
  SaveAnOpenedKingdom();
  const std::string first = Play("wait 0.5\nquit\n");
  EXPECT_NE(first.find("state TREE_VIEW"), std::string::npos) << first;
  EXPECT_NE(first.find("button \"Village\" (not interactable)\n  \"25K\""), std::string::npos) << first;
  const int map = Number(first, "Map"), family = Number(first, "Family"), court = Number(first, "Court");
  ASSERT_GT(map, 0) << first;
  ASSERT_GT(court, 0) << first;

  const std::string m = std::to_string(map), f = std::to_string(family), c = std::to_string(court);
  const std::string out =
      Play("wait 0.5\ntap " + m + "\ntap " + m + "\ntap " + c + "\ntap " + f + "\nquit\n");
  EXPECT_NE(After(out, "tap " + m).find("state MAP_VIEW\n"), std::string::npos) << out;
  EXPECT_NE(After(out, "tap " + c).find("state ADMINISTRATIVE_VIEW\n"), std::string::npos) << out;
  EXPECT_NE(After(out, "tap " + f).find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
