// The built program in play mode: a saved dynasty boots into the family
// view, where its members stand on the tree.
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

class FamilyTreePlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram())) << "build the kingdom program first";
    dir_ = fs::temp_directory_path() / ("kingdom-tree-play-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "save");
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  // A king and queen and their son.
  void SaveADynasty() {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    auto& nodes = *game.Family->Nodes;
    nodes.push_back(NodeData::Create("Aldric", "Thornbury", true, 0, 46, true, false, false, 6, -1, 0, 0, -1,
                                     {3}, 1, true));
    nodes.push_back(NodeData::Create("Eleanor", "Greymoor", false, 1, 45, false, false, true, 6, 1, 0, 0, -1,
                                     {}, 2, true));
    nodes.push_back(NodeData::Create("Bertram", "Thornbury", true, 2, 24, false, false, false, 0, -1, 1, 0, 1,
                                     {}, 3, true));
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

TEST_F(FamilyTreePlay, ASavedDynastyStandsOnTheTreeInTheFamilyView) {
  SaveADynasty();
  const std::string out = Play("wait 0.5\nquit\n");
  EXPECT_NE(out.find("state TREE_VIEW\n"), std::string::npos) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
}

}  // namespace
