// The built program in play mode: what the views show as the game state
// changes. The village view switches the head-up display to its village
// layout for good and lights the scene with the village look; a lost reign
// shows the stage-fail panel with the level and sends the failed progression.
#include <regex>
#include <string>

#include "tests/app/ProgramPlay.h"

namespace {

class StateCanvasesPlay : public ProgramPlay {};

// The screen printed after the command (up to the next command).
std::string After(const std::string& out, const std::string& command) {
  const auto at = out.find("> " + command + "\n");
  if (at == std::string::npos) return {};
  const auto next = out.find("\n> ", at + 1);
  return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

TEST_F(StateCanvasesPlay, TheVillageViewShowsItsGoodsForGoodAndItsOwnLight) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nstate TYCOON\ndevice\nstate TREE_VIEW\ndevice\nquit\n");
  const std::string family = After(out, "wait 0.5");
  EXPECT_EQ(family.find("\"5.0 / 100.0\""), std::string::npos) << "the main layout before the village\n"
                                                               << out;
  const std::string village = After(out, "state TYCOON");
  // Food against the cookhouse's capacity, cut stone and its button, broken stone, soldiers.
  EXPECT_NE(village.find("  \"70%\"\n  \"0\"\n  \"5.0 / 100.0\"\n  [1] button \"StoneIconButton\"\n"),
            std::string::npos)
      << out;
  EXPECT_NE(village.find("canvas \"TycoonCanvas\""), std::string::npos) << out;
  EXPECT_NE(After(out, "device").find(" light TycoonLight\n"), std::string::npos) << out;
  // Back in the family view: the village layout stays, the tree light returns.
  const std::string back = After(out, "state TREE_VIEW");
  EXPECT_NE(back.find("\"5.0 / 100.0\""), std::string::npos) << out;
  EXPECT_NE(back.find("canvas \"GamePlayCanvas\""), std::string::npos) << out;
  const auto secondDevice = out.rfind("> device\n");
  EXPECT_NE(out.find(" light TreeLight\n", secondDevice), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(StateCanvasesPlay, ALostReignShowsTheFailPanelSendsTheFailedLevelAndItsButtonStartsAfresh) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nstate LEVEL_FAIL\nevents\nstate TREE_VIEW\nquit\n");
  const std::string fail = After(out, "state LEVEL_FAIL");
  EXPECT_NE(fail.find("canvas \"StageFailCanvas\" order 0\n  \"Your Reign Has Ended\"\n  \"Level 1\"\n"),
            std::string::npos)
      << out;
  EXPECT_EQ(fail.find("GamePlayCanvas"), std::string::npos) << out;
  EXPECT_NE(After(out, "events").find(" analytics progression failed Level Level_1"), std::string::npos)
      << out;
  EXPECT_NE(After(out, "state TREE_VIEW").find("state LEVEL_FAIL\n"), std::string::npos)
      << "a lost reign is not left by a view switch\n"
      << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;

  // The panel's button resets the progress and closes the game; the next start is a new game.
  std::smatch m;
  ASSERT_TRUE(std::regex_search(fail, m, std::regex("\\[([0-9]+)\\] button \"Begin a New Dynasty\""))) << out;
  const std::string retried = Play("wait 0.5\nstate LEVEL_FAIL\ntap " + m[1].str() + "\n");
  EXPECT_NE(retried.find("> tap " + m[1].str() + "\n"), std::string::npos) << retried;
  const std::string fresh = Play("wait 0.5\nquit\n");
  EXPECT_NE(fresh.find("state MAIN_MENU\n"), std::string::npos) << fresh;
  EXPECT_NE(fresh.find("\"Who will found your dynasty?\""), std::string::npos) << fresh;
}

// The stage-complete panel's button goes on to the next level and back to the
// family view; the next level's number is the one a lost reign shows.
TEST_F(StateCanvasesPlay, TheStageCompletePanelContinuesToTheNextLevelInTheFamilyView) {
  SaveADynasty();
  const std::string out =
      Play("wait 0.5\nstate LEVEL_COMPLETE\ntap \"Continue\"\nwait 0.5\nstate LEVEL_FAIL\nquit\n");
  const std::string complete = After(out, "state LEVEL_COMPLETE");
  EXPECT_NE(complete.find("canvas \"StageCompleteCanvas\" order 0\n  \"A Glorious Reign\"\n"),
            std::string::npos)
      << out;
  const std::string next = After(out, "tap \"Continue\"");
  EXPECT_NE(next.find("state TREE_VIEW\n"), std::string::npos) << "the button leads on\n" << out;
  EXPECT_NE(next.find("canvas \"GamePlayCanvas\""), std::string::npos) << out;
  EXPECT_EQ(next.find("StageCompleteCanvas"), std::string::npos) << out;
  EXPECT_NE(After(out, "state LEVEL_FAIL").find("  \"Level 2\"\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
