// The built program: `kingdom run` boots the game scene headless and ends
// cleanly, on an empty data folder and again on the save it left.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "engine/testing/GameProgram.h"

namespace {

namespace fs = std::filesystem;

fs::path Program() {
  return eng::testing::GameProgram();
}

struct Result {
  // Stays -1 when the program could not be started or was ended by a signal, so it never passes
  // for a clean exit.
  int exitCode = -1;
  std::string output;  // stdout and stderr
};

Result RunProgram(const std::string& args) {
  Result r;
  // The quotes keep a program path with spaces in one piece. Joining stderr to stdout lets the
  // checks find log lines from both.
  const std::string command = "'" + Program().string() + "' " + args + " 2>&1";
  FILE* pipe = popen(command.c_str(), "r");
  if (!pipe) return r;
  std::array<char, 4096> buffer{};
  while (std::fgets(buffer.data(), static_cast<int>(buffer.size()), pipe)) r.output += buffer.data();
  // This is a wait status, not an exit code: on Linux an exit with 1 arrives as 256, hence the
  // macros below.
  const int status = pclose(pipe);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class KingdomRun : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(Program())) << "build the kingdom program first: " << Program();
    // The process id keeps test runs at the same time apart. A folder left by an earlier process
    // with the same id is emptied first.
    dataDir_ = fs::temp_directory_path() / ("kingdom-run-test-" + std::to_string(::getpid()));
    fs::remove_all(dataDir_);
    fs::create_directories(dataDir_);
  }
  void TearDown() override {
    // With an error code remove_all does not throw, so a failed cleanup cannot fail the test.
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
  // 60 seconds at 60 frames each make 3600. The space after the number keeps 36000 from matching.
  EXPECT_NE(r.output.find("frames=3600 "), std::string::npos) << what << "\n" << r.output;
  EXPECT_NE(r.output.find(" errors=0"), std::string::npos) << what << "\n" << r.output;
  EXPECT_EQ(r.output.find("[Error]"), std::string::npos) << what << "\n" << r.output;
  EXPECT_EQ(r.output.find("[Exception]"), std::string::npos) << what << "\n" << r.output;
}

TEST_F(KingdomRun, EmptyDataFolderThenItsOwnSave) {
  ExpectCleanMinute(RunProgram(Args(60)), "first launch");
  EXPECT_TRUE(fs::exists(dataDir_ / "GameData.yarv"));
  EXPECT_TRUE(fs::exists(dataDir_ / "Inventory.yarv"));
  // The folder is not emptied in between, so this launch starts from the files the first one
  // wrote.
  const Result again = RunProgram(Args(60));
  ExpectCleanMinute(again, "second launch");
  // A clean exit alone would not show that the save was accepted, so the loading error is looked
  // for by its text.
  EXPECT_EQ(again.output.find("Game Data Loading Error"), std::string::npos) << "the save was read\n"
                                                                             << again.output;
}

}  // namespace
