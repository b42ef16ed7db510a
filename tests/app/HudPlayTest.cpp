// The built program in play mode: a saved dynasty boots into the family
// view, where the head-up display shows the kingdom's money, population and
// happiness.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "engine/serial/ClassMap.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"

namespace {

namespace fs = std::filesystem;

fs::path Program() {
  return eng::testing::GameProgram();
}

class HudPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(Program())) << "build the kingdom program first: " << Program();
    dir_ = fs::temp_directory_path() / ("kingdom-hud-play-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "save");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A save whose dynasty has its first ruler.
  void SaveADynasty() {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    game.Family->Nodes->push_back(
        NodeData::Create("Aldric", "Deradur", true, 0, 30, true, false, false, 0, -1, 0, 0, -1, {}, 1, true));
    DataManagerFacadeAdapter(dir_ / "save").Save(game, "GameData");
  }
  std::string Play(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    return eng::testing::RunShell("'" + Program().string() + "' play --seed 3 --data '" +
                                  (dir_ / "save").string() + "' < '" + (dir_ / "script.txt").string() + "'")
        .out;
  }
  fs::path dir_;
};

TEST_F(HudPlay, TheFamilyViewShowsTheKingdomsMoneyPopulationAndHappiness) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nquit\n");
  const std::string screen =
      "> wait 0.5\n-- frame 31 time 0.52s\nstate TREE_VIEW\ncanvas \"ResourceCanvas\" order -1\n"
      "  \"10K\"\n  \"5K\"\n  \"70%\"\n";
  EXPECT_NE(out.find(screen), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

TEST_F(HudPlay, ANewGameWaitsInTheMainMenuWithTheSameCounters) {
  const std::string out = Play("wait 0.5\nquit\n");
  EXPECT_NE(out.find("state MAIN_MENU\ncanvas \"ResourceCanvas\" order -1\n  \"10K\"\n  \"5K\"\n  \"70%\"\n"),
            std::string::npos)
      << out;
}

}  // namespace
