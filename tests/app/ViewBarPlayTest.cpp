// The built program in play mode: the view bar at the bottom of the screen
// switches between the views the save has unlocked, and the mission list's
// tab opens and closes.
#include <gtest/gtest.h>

#include <string>

#include "tests/app/SavedGamePlay.h"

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

  const std::string out = Play("wait 0.5\ntap \"Map\"\ntap \"Map\"\ntap \"Court\"\ntap \"Family\"\nquit\n");
  const std::string map = After(out, "tap \"Map\""), court = After(out, "tap \"Court\"");
  EXPECT_NE(map.find("state MAP_VIEW\n"), std::string::npos) << out;
  // The map's own button again: nothing changes.
  const std::string again = map.substr(map.find("> tap", 1));
  EXPECT_NE(again.find("state MAP_VIEW\n"), std::string::npos) << out;
  EXPECT_NE(court.find("state ADMINISTRATIVE_VIEW\n"), std::string::npos) << out;
  EXPECT_NE(After(out, "tap \"Family\"").find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(ViewBarPlay, TheMissionListsTabOpensOnlyOnceTheVillageTutorialIsDoneAndClosesAgain) {
  for (const bool done : {false, true}) {
    SaveADynasty(46, 45, [done](GameData& game) {
      game.Tutorial->TycoonStepsCompleted = done;
      game.SetInt("MissionIsActive", 1);
    });
    const std::string out = Play("wait 0.5\ntap \"Missions\"\nwait 1\ntap \"Close\"\nwait 1\nquit\n");
    EXPECT_NE(out.find("button \"Missions\""), std::string::npos) << out;
    const std::string opened = After(out, "wait 1");
    EXPECT_EQ(opened.substr(0, opened.find("> tap")).find("button \"Close\"") != std::string::npos, done)
        << out;
    if (done) {
      const std::string closed = After(out, "tap \"Close\"");
      EXPECT_EQ(closed.substr(closed.find("> wait 1")).find("button \"Close\""), std::string::npos) << out;
    }
    EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  }
}

}  // namespace
