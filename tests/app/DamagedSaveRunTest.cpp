// The main program started on damaged saves with a good backup beside them:
// whatever the main file holds, `kingdom run` exits 0 and plays on, and
// nothing the player had is lost or overwritten. Skipped when the main
// program is not built.
#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <string>

#include "core/save/GameData.h"
#include "core/save/file/DataManager.h"
#include "engine/core/ProcessStatic.h"
#include "engine/serial/ClassMap.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"
#include "tests/core/save/SaveGraphs.h"
#include "tests/core/save/SaveRecordWalk.h"

namespace savefiletest {
namespace {

namespace fs = std::filesystem;
using eng::testing::CommandOutput;
using eng::testing::RunShell;

// The level number identifies a save: after a run, reading 7 means the main file was played on,
// and reading 3 means the backup was.
constexpr int kMainMarker = 7;
constexpr int kBackupMarker = 3;

// Each test starts with a private directory holding only the backup, writes its own main file
// there, runs the program as a separate process, then loads the files again in this process to see
// what the run left.
class DamagedSaveRun : public ::testing::Test {
 protected:
  void SetUp() override {
    // A failed assertion leaves SetUp at once, while dir_ is still empty; TearDown still runs and
    // therefore checks for that.
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram()))
        << "build the kingdom program first: " << eng::testing::GameProgram();
    eng::ProcessStatics::ResetAll();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("kingdom-damaged-" + std::to_string(getpid()) + "-" + test->name() + "-" +
            (test->value_param() ? std::to_string(std::hash<std::string>()(test->value_param())) : ""));
    fs::remove_all(dir_);
    // A parameterised test's name contains a slash, so dir_ can be nested and its parent has to be
    // created too.
    fs::create_directories(dir_);
    // A good backup beside whatever main file the test writes.
    Files().SaveData(*Game(kBackupMarker), "GameDataBackup");
  }
  void TearDown() override {
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing out of TearDown.
    if (!dir_.empty()) fs::remove_all(dir_, ec);
    eng::ProcessStatics::ResetAll();
  }

  Wrenfall::SaveLoadManager::DataManager Files() const {
    return Wrenfall::SaveLoadManager::DataManager(dir_);
  }
  // A played game (one land also in a map slot) marked by its LevelNumber.
  static std::shared_ptr<GameData> Game(int marker) {
    auto g = savetest::PlayedGraph();
    // Filling the slot gives the path root.Map.Land_1 in the parameter list a record to find.
    g->Map->Land_1 = g->Map->LandList->at(0);
    g->LevelNumber = marker;
    return g;
  }
  // The boot (5.5 s), then 15 s of game: the first periodic save (after 10 s) rewrites both files.
  CommandOutput Run() const {
    // The first periodic save falls at about 5.5 + 10 = 15.5 s, so 21 seconds leave some 5 seconds
    // for it to finish.
    return RunShell(eng::testing::GameProgram().string() + " run --seconds 21 --data " + dir_.string(), true);
  }

  fs::path dir_;
};

class DamagedRecordRun : public DamagedSaveRun, public ::testing::WithParamInterface<std::string> {};

TEST_P(DamagedRecordRun, ANameListLackingItsOwnNameIsMigratedAndTheGamePlaysOn) {
  auto g = Game(kMainMarker);
  // The record belongs to the graph, so the edits below reach the file when g is saved.
  BaseData* record = savetest::RecordAtPath(*g, GetParam());
  ASSERT_NE(record, nullptr) << GetParam();
  if (!record->CurrentFieldNames) record->CheckNewFields();  // a record saved after one load
  auto names = save::NewList<save::String>();
  for (const auto& s : *record->CurrentFieldNames)
    if (s != "PreviousFieldNames") names->push_back(s);
  // The shortened list becomes the previous names and the current list is cleared, so the saved
  // record carries only a list that omits PreviousFieldNames.
  record->PreviousFieldNames = names;
  record->CurrentFieldNames = nullptr;
  Files().SaveData(*g, "GameData");

  const CommandOutput run = Run();
  EXPECT_EQ(run.status, 0) << run.out;
  EXPECT_EQ(run.out.find("Game Data Loading Error First"), std::string::npos) << run.out;
  EXPECT_EQ(Files().LoadData<GameData>("GameData")->LevelNumber, kMainMarker);
  // The backup started at 3, so finding 7 here shows that the main game was loaded and that the
  // periodic save reached both files.
  EXPECT_EQ(Files().LoadData<GameData>("GameDataBackup")->LevelNumber, kMainMarker);
}

INSTANTIATE_TEST_SUITE_P(EveryRecordKind, DamagedRecordRun,
                         ::testing::Values("root", "root.Settings", "root.Prestige", "root.Family",
                                           "root.Time", "root.Minister", "root.Map", "root.Map.Land_1",
                                           "root.Resource", "root.Tutorial", "root.Mission",
                                           "root.StoneOrder", "root.boardData", "root.purchaseOfferData",
                                           "root.progressData"),
                         [](const auto& info) {
                           // Test names may hold only letters, digits and underscores, so
                           // root.Map.Land_1 becomes root_Map_Land_1.
                           std::string name = info.param;
                           for (char& c : name)
                             if (c == '.') c = '_';
                           return name;
                         });

TEST_F(DamagedSaveRun, AJunkMainSaveIsKeptAsideUnderANewNameEachTimeAndTheBackupPlaysOn) {
  const std::vector<std::uint8_t> junk = {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0x42};
  // The order matters: the first pass leaves its set-aside file in place, so the second finds that
  // name taken and must use the one ending in .1.
  for (const char* aside : {"GameData.yarv.corrupt", "GameData.yarv.corrupt.1"}) {
    // The junk is written again on each pass because the previous run replaced the main file with
    // a good save.
    eng::testing::WriteFileBytes(dir_ / "GameData.yarv", junk);
    const CommandOutput run = Run();
    EXPECT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("Game Data Loading Error First"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(aside), std::string::npos) << run.out;
    EXPECT_EQ(eng::testing::ReadFileBytes(dir_ / aside), junk);
    EXPECT_EQ(Files().LoadData<GameData>("GameData")->LevelNumber, kBackupMarker);
  }
  EXPECT_EQ(eng::testing::ReadFileBytes(dir_ / "GameData.yarv.corrupt"), junk);
}

TEST_F(DamagedSaveRun, CountersAtTheLargestIntStayThereInsteadOfOverflowing) {
  constexpr std::int32_t kMax = std::numeric_limits<std::int32_t>::max();
  auto g = Game(kMainMarker);
  // At 2147483647 one more increment would overflow a signed 32-bit integer, which is undefined
  // behaviour in C++.
  g->progressData->totalSessionCount = kMax;
  g->ActionCount = g->TreeActionCount = g->MapActionCount = g->TycoonActionCount = kMax;
  Files().SaveData(*g, "GameData");
  const CommandOutput run = Run();
  EXPECT_EQ(run.status, 0) << run.out;
  const auto saved = Files().LoadData<GameData>("GameData");
  EXPECT_EQ(saved->LevelNumber, kMainMarker);
  EXPECT_EQ(saved->progressData->totalSessionCount, kMax);

  // And the card counter in play stops there too.
  saved->IncreaseActionCount();
  EXPECT_EQ(saved->ActionCount, kMax);
}

}  // namespace
}  // namespace savefiletest
