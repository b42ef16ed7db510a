// The built program in play mode: a saved dynasty boots into the family
// view, where the head-up display shows the kingdom's money, population and
// happiness.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "core/save/SaveClassMaps.h"
#include "engine/testing/GameProgram.h"

namespace {

// Runs the game as a separate program, so the tests can judge it by its printed output alone. A
// test that needs a saved dynasty writes it into the play folder before calling Play, as the
// program loads it while booting.
class HudPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed ASSERT in SetUp keeps the test body from running, so a missing program is reported
    // once with the build hint.
    ASSERT_TRUE(std::filesystem::exists(eng::testing::GameProgram()))
        << "build the kingdom program first: " << eng::testing::GameProgram();
  }
  // A save whose dynasty has its first ruler.
  void SaveADynasty() {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    game.Family->Nodes->push_back(
        NodeData::Create("Aldric", "Deradur", true, 0, 30, true, false, false, 0, -1, 0, 0, -1, {}, 1, true));
    DataManagerFacadeAdapter(play_.DataDir()).Save(game, "GameData");
  }
  std::string Play(const std::string& script) { return play_.Play(script); }
  eng::testing::PlayFolder play_{"kingdom-hud-play"};
};

TEST_F(HudPlay, TheFamilyViewShowsTheKingdomsMoneyPopulationAndHappiness) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nquit\n");
  // Matched as one block, so state, camera, canvas and the order of the labels must all fit. The
  // clock line agrees with 60 frames a second: 362 / 60 is 6.03 s.
  const std::string screen =
      "> wait 0.5\n-- frame 362 time 6.03s\nstate TREE_VIEW\ncamera (0.0, 0.0, -40.0) zoom 0.50\n"
      "canvas \"ResourceCanvas\" order -1\n"
      "  \"10K\"\n  \"5K\"\n  \"70%\"\n";
  EXPECT_NE(out.find(screen), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(HudPlay, ANewGameWaitsInTheMainMenuWithTheSameCounters) {
  const std::string out = Play("wait 0.5\nquit\n");
  // The match starts at the state line and leaves out the frame count and time. No save is written
  // here, which is why the main menu is expected.
  EXPECT_NE(out.find("state MAIN_MENU\ncamera (2000.0, 0.0, 0.0) zoom 0.50\ncanvas \"ResourceCanvas\" order "
                     "-1\n  \"10K\"\n  \"5K\"\n  \"70%\"\n"),
            std::string::npos)
      << out;
}

}  // namespace
