// The built program: `kingdom run` boots the game scene headless and ends
// cleanly, on an empty data folder and again on the save it left; it finds
// its content where it is installed or where --content says.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "engine/serial/ClassMap.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"

namespace {

namespace fs = std::filesystem;

fs::path Program() {
  return eng::testing::GameProgram();
}

struct Result {
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

// Runs a shell command; its output holds standard output and error.
Result RunCommand(const std::string& command) {
  const eng::testing::CommandOutput r = eng::testing::RunShell(command, true);
  return Result{WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1, r.out};
}

Result RunProgram(const std::string& args) {
  return RunCommand("'" + Program().string() + "' " + args);
}

class KingdomRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(Program())) << "build the kingdom program first: " << Program();
    dataDir_ = fs::temp_directory_path() / ("kingdom-run-test-" + std::to_string(::getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::remove_all(dataDir_, ec);
  }
  std::string Args(double seconds) const {
    return "run --seconds " + std::to_string(seconds) + " --data '" + dataDir_.string() + "'";
  }
  fs::path dataDir_;
};

void ExpectCleanMinute(const Result& r, const std::string& what) {
  EXPECT_EQ(r.exitCode, 0) << what << "\n" << r.output;
  EXPECT_NE(r.output.find("frames=3600 "), std::string::npos) << what << "\n" << r.output;
  EXPECT_NE(r.output.find(" errors=0"), std::string::npos) << what << "\n" << r.output;
  EXPECT_EQ(r.output.find("[Error]"), std::string::npos) << what << "\n" << r.output;
  EXPECT_EQ(r.output.find("[Exception]"), std::string::npos) << what << "\n" << r.output;
}

// Every land of the saved new game took its first castle values from the
// map-upgrade rows of the default group's tables.
void ExpectLandsSetUpFromTheirCurves(const fs::path& dataDir) {
  const auto game = DataManagerFacadeAdapter(dataDir).Load<GameData>("GameData");
  ASSERT_TRUE(game && game->Map && game->Map->LandList);
  ASSERT_EQ(game->Map->LandList->size(), 88u);
  const auto tables =
      SpreadsheetContainer::LoadShipped(fs::path(KINGDOM_SOURCE_DIR) / "content" / "tables", 0);
  int attackRows = 0;
  for (const auto& row : tables->Content().mapLandData) {
    if (row->upgradeType != "Attack") continue;
    ++attackRows;
    const auto land = game->Map->GetSelectedLandData(row->Id);
    ASSERT_TRUE(land) << row->Id;
    EXPECT_TRUE(land->IsLandInitialized) << row->Id;
    EXPECT_EQ(land->Attack, static_cast<float>(row->baseValue)) << row->Id;
  }
  EXPECT_EQ(attackRows, 88);
}

TEST_F(KingdomRun, EmptyDataFolderThenItsOwnSave) {
  ExpectCleanMinute(RunProgram(Args(60)), "first launch");
  EXPECT_TRUE(fs::exists(dataDir_ / "GameData.yarv"));
  EXPECT_TRUE(fs::exists(dataDir_ / "Inventory.yarv"));
  ExpectLandsSetUpFromTheirCurves(dataDir_);
  const Result again = RunProgram(Args(60));
  ExpectCleanMinute(again, "second launch");
  EXPECT_EQ(again.output.find("Game Data Loading Error"), std::string::npos) << "the save was read\n"
                                                                             << again.output;
}

TEST_F(KingdomRun, ContentFolderFromTheOptionOrBesideTheInstalledProgram) {
  // A copy of the content named with --content (7 s: the boot's 5.5 s, then the game scene).
  const fs::path copy = dataDir_ / "content-copy";
  fs::copy(fs::path(KINGDOM_SOURCE_DIR) / "content", copy, fs::copy_options::recursive);
  Result r = RunProgram("run --seconds 7 --content '" + copy.string() + "' --data '" +
                        (dataDir_ / "a").string() + "'");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_TRUE(fs::exists(dataDir_ / "a" / "Inventory.yarv")) << r.output;

  // A folder without the game's resources is refused, and said so.
  fs::create_directories(dataDir_ / "not-content");
  r = RunProgram("run --seconds 7 --content '" + (dataDir_ / "not-content").string() + "' --data '" +
                 (dataDir_ / "b").string() + "'");
  EXPECT_NE(r.exitCode, 0);
  EXPECT_NE(r.output.find("not a content folder"), std::string::npos) << r.output;

  // Installed under a prefix, the program finds <prefix>/share/kingdom/content
  // from any working folder.
  const fs::path prefix = dataDir_ / "prefix";
  const fs::path build = Program().parent_path().parent_path();
  const std::string install = std::string("'") + KINGDOM_CMAKE_COMMAND + "' --install '" + build.string() +
                              "' --prefix '" + prefix.string() + "' > /dev/null";
  ASSERT_EQ(std::system(install.c_str()), 0) << install;
  const fs::path installedContent = prefix / "share" / "kingdom" / "content";
  ASSERT_TRUE(fs::is_directory(installedContent / "resources"));
  const auto runInstalled = [&](const std::string& data) {
    return RunCommand("cd '" + dataDir_.string() + "' && '" + (prefix / "bin" / "kingdom").string() +
                      "' run --seconds 7 --data '" + (dataDir_ / data).string() + "'");
  };
  r = runInstalled("c");
  EXPECT_EQ(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find(" errors=0"), std::string::npos) << r.output;
  // It is the installed copy that the program reads: without its tables the run reports them missing.
  fs::remove_all(installedContent / "tables");
  r = runInstalled("d");
  EXPECT_NE(r.exitCode, 0) << r.output;
  EXPECT_NE(r.output.find("is missing"), std::string::npos) << r.output;
}

}  // namespace
