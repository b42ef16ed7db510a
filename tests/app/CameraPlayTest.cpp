// The built program in play mode: in the family view a drag pans the camera
// rig and a double tap zooms it, and `screen` shows where the rig stands.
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

class CameraPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram()))
        << "build the kingdom program first: " << eng::testing::GameProgram();
    dir_ = fs::temp_directory_path() / ("kingdom-camera-play-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "save");
    // A saved dynasty, so that the game opens in the family view.
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    game.Family->Nodes->push_back(
        NodeData::Create("Edric", "Deradur", true, 0, 40, true, false, false, 0, -1, 0, 0, -1, {}, 1, true));
    DataManagerFacadeAdapter(dir_ / "save").Save(game, "GameData");
    backup_ = dir_ / "GameData.yarv";
    fs::copy_file(dir_ / "save" / "GameData.yarv", backup_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  std::string Play(const std::string& script) {
    fs::remove_all(dir_ / "save");
    fs::create_directories(dir_ / "save");
    fs::copy_file(backup_, dir_ / "save" / "GameData.yarv");
    std::ofstream(dir_ / "script.txt") << script;
    return eng::testing::RunShell("'" + eng::testing::GameProgram().string() + "' play --seed 3 --data '" +
                                  (dir_ / "save").string() + "' < '" + (dir_ / "script.txt").string() + "'")
        .out;
  }
  fs::path dir_, backup_;
};

// The screen printed after the first echo of `command`, up to the next command.
std::string ScreenAfter(const std::string& out, const std::string& command, std::size_t from = 0) {
  const auto at = out.find("> " + command + "\n", from);
  if (at == std::string::npos) return {};
  const auto next = out.find("\n> ", at + 1);
  return out.substr(at, next == std::string::npos ? std::string::npos : next - at);
}

TEST_F(CameraPlay, DragsPanAndDoubleTapsZoomTheFamilyView) {
  const std::string script =
      "wait 1\n"
      "drag 540 960 1040 960\n"
      "wait 0.2\n"
      "doubletap 300 700\n"
      "wait 0.2\n"
      "doubletap 300 700\n"
      "quit\n";
  const std::string out = Play(script);
  EXPECT_NE(ScreenAfter(out, "wait 1").find("state TREE_VIEW\ncamera (0.0, 0.0, -40.0) zoom 0.50\n"),
            std::string::npos)
      << out;
  // Half a screen width to the right moves the rig left by 0.5 * 500 / 1080 * sqrt(60) = 1.79.
  EXPECT_NE(ScreenAfter(out, "drag 540 960 1040 960").find("camera (-1.8, 0.0, -40.0) zoom 0.50\n"),
            std::string::npos)
      << out;
  // The first double tap takes the camera to one end of its zoom, the second
  // to the other (both before the first decision card of the family view opens).
  const std::string first = ScreenAfter(out, "doubletap 300 700");
  const std::string second = ScreenAfter(out, "doubletap 300 700", out.find(first) + first.size());
  const bool inThenOut = first.find("camera (-1.8, 0.0, -40.0) zoom 1.00\n") != std::string::npos &&
                         second.find("zoom 0.00\n") != std::string::npos;
  const bool outThenIn = first.find("camera (-1.8, 0.0, -40.0) zoom 0.00\n") != std::string::npos &&
                         second.find("zoom 1.00\n") != std::string::npos;
  EXPECT_TRUE(inThenOut || outThenIn) << out;
  EXPECT_EQ(out.find("[Error]"), std::string::npos) << out;
  EXPECT_EQ(Play(script), out) << "the same save and seed replay the same transcript";
}

}  // namespace
