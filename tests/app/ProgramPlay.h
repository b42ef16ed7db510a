#pragma once
// Play transcripts of the built program: a test folder with a data folder
// (removed at the end), an optional saved dynasty, and the program's screen
// listings for a script piped into `kingdom play --seed 3`.
//
//   class HudPlay : public ProgramPlay {};
//   TEST_F(HudPlay, ...) { SaveADynasty(); const std::string out = Play("wait 0.5\nquit\n"); }
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/NodeData.h"
#include "engine/serial/ClassMap.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"
#include "engine/time/DateTime.h"

class ProgramPlay : public ::testing::Test {
 protected:
  void SetUp() override {
    namespace fs = std::filesystem;
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram()))
        << "build the kingdom program first: " << eng::testing::GameProgram();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("kingdom-play-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_ / "save");
  }
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(dir_, ec);
  }
  // A save whose dynasty has its first ruler (5 money and 8 people a second), on the calendar's first day
  // unless a date is given.
  void SaveADynasty(std::optional<eng::DateTime> date = std::nullopt) {
    GameData game(1, 1, {}, {}, 1, {}, {}, 1, 1);
    auto ruler =
        NodeData::Create("Aldric", "Deradur", true, 0, 30, true, false, false, 0, -1, 0, 0, -1, {}, 1, true);
    // Fixed per-second figures (the record's own are drawn): 5 money and 8 people a second.
    ruler->Resource = std::make_shared<CharacterResourceData>(5, 0, 8);
    game.Family->Nodes->push_back(ruler);
    if (date) game.Time->CurrentDate = *date;
    DataManagerFacadeAdapter(dir_ / "save").Save(game, "GameData");
  }
  // What the program printed for the script.
  std::string Play(const std::string& script) {
    std::ofstream(dir_ / "script.txt") << script;
    return eng::testing::RunShell("'" + eng::testing::GameProgram().string() + "' play --seed 3 --data '" +
                                  (dir_ / "save").string() + "' < '" + (dir_ / "script.txt").string() + "'")
        .out;
  }
  std::filesystem::path dir_;
};
