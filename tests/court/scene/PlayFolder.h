#pragma once
// The built program in play mode on a data folder of its own: a test saves
// what the game should find there (Save), pipes a command script in (Play)
// and reads the transcript and the save the game wrote when it quit.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/SaveClassMaps.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"

namespace court_play_test {

class PlayFolder : public ::testing::Test {
 protected:
  explicit PlayFolder(const std::string& name)
      : dir_(std::filesystem::temp_directory_path() / (name + "-" + std::to_string(::getpid()))) {}

  void SetUp() override {
    ASSERT_TRUE(std::filesystem::exists(eng::testing::GameProgram())) << "build the kingdom program first";
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_ / "save");
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  void Save(const GameData& game) { DataManagerFacadeAdapter(dir_ / "save").Save(game, "GameData"); }
  std::shared_ptr<GameData> Saved() {
    return DataManagerFacadeAdapter(dir_ / "save").Load<GameData>("GameData");
  }
  // The transcript of the script played with seed 3.
  std::string Play(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    return eng::testing::RunShell("'" + eng::testing::GameProgram().string() + "' play --seed 3 --data '" +
                                  (dir_ / "save").string() + "' < '" + (dir_ / "script.txt").string() + "'")
        .out;
  }

  std::filesystem::path dir_;
};

}  // namespace court_play_test
