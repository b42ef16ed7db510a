// The built program in play mode: the family view of a saved dynasty shows
// the kingdom's name, the calendar date with the time button and the
// kingdom's rates; the player renames the kingdom through its field and
// stops time by hand.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "core/save/SaveClassMaps.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"

namespace {

namespace fs = std::filesystem;

class InfoLabelsPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram()))
        << "build the kingdom program first: " << eng::testing::GameProgram();
    dir_ = fs::temp_directory_path() / ("kingdom-info-labels-play-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "save");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A save whose dynasty has its first ruler, on a calendar date of the test's choice.
  void SaveADynasty(int year, int month, int day) {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    game.Family->Nodes->push_back(
        NodeData::Create("Aldric", "Deradur", true, 0, 30, true, false, false, 0, -1, 0, 0, -1, {}, 1, true));
    game.Time->CurrentDate = eng::DateTime(year, month, day);
    DataManagerFacadeAdapter(dir_ / "save").Save(game, "GameData");
  }
  std::string Play(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    return eng::testing::RunShell("'" + eng::testing::GameProgram().string() + "' play --seed 3 --data '" +
                                  (dir_ / "save").string() + "' < '" + (dir_ / "script.txt").string() + "'")
        .out;
  }
  fs::path dir_;
};

TEST_F(InfoLabelsPlay, Debug) {
  SaveADynasty(845, 3, 1);
  const std::string out = Play("wait 0.5\ntype 1 Northmarch\ntap 2\nwait 1\nquit\n");
  EXPECT_EQ(out, "");
}

}  // namespace
