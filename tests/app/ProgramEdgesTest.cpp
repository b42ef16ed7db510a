// The program at its edges, as a user of a command-line program meets it: a
// fresh start that removes only the game's own files, exit codes that say what
// happened, damaged content reported by its file, refused options and command
// arguments, signals that save, and save files that are too large.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"

namespace {

namespace fs = std::filesystem;

struct Result {
  int exitCode = -1;  // -1 when the program did not exit by itself
  std::string out;    // standard output and error
};

std::string ReadText(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

class ProgramEdges : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(eng::testing::GameProgram()))
        << "build the kingdom program first: " << eng::testing::GameProgram();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    dir_ = fs::temp_directory_path() /
           ("kingdom-edges-" + std::string(test->name()) + "-" + std::to_string(::getpid()));
    fs::remove_all(dir_);
    fs::create_directories(dir_);
  }
  void TearDown() override {
    std::error_code ec;
    fs::permissions(dir_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(dir_, ec);
  }
  // `kingdom ARGS` run in the test folder with the script on its standard input.
  Result Kingdom(const std::string& args, const std::string& script = "quit\n",
                 const std::string& before = {}) const {
    std::ofstream(dir_ / "script.txt") << script;
    const eng::testing::CommandOutput r =
        eng::testing::RunShell("cd '" + dir_.string() + "' && " + before + "'" +
                                   eng::testing::GameProgram().string() + "' " + args + " < script.txt",
                               true);
    return Result{WIFEXITED(r.status) ? WEXITSTATUS(r.status) : -1, r.out};
  }
  fs::path dir_;
};

TEST_F(ProgramEdges, AFreshStartRemovesOnlyTheGamesOwnFilesByName) {
  // A first game leaves the game's files; beside them lie files of other programs.
  ASSERT_EQ(Kingdom("run --seconds 20 --data .").exitCode, 0);
  for (const char* own : {"GameData.yarv", "GameDataBackup.yarv", "Inventory.yarv", "prefs.json"})
    ASSERT_TRUE(fs::exists(dir_ / own)) << own;
  std::ofstream(dir_ / "analytics.jsonl") << "{}\n";
  std::ofstream(dir_ / ".GameData.yarv.tmp") << "cut short";
  const char* foreign[] = {"package.json", "notes.jsonl",     "other.yarv",
                           "build.tmp",    ".other.json.tmp", "GameData.yarv.corrupt"};
  for (const char* name : foreign) std::ofstream(dir_ / name) << "{\"mine\": true}";
  fs::create_directories(dir_ / "sub");
  std::ofstream(dir_ / "sub" / "GameData.yarv") << "kept";

  const Result r = Kingdom("play --fresh --data .");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  for (const char* name : foreign) {
    EXPECT_TRUE(fs::exists(dir_ / name)) << name << " was removed";
    EXPECT_EQ(ReadText(dir_ / name), "{\"mine\": true}") << name;
  }
  EXPECT_EQ(ReadText(dir_ / "sub" / "GameData.yarv"), "kept");
  EXPECT_FALSE(fs::exists(dir_ / ".GameData.yarv.tmp"));
  // The new game began from nothing: no save was read.
  EXPECT_NE(r.out.find("Could not find file \"./GameData.yarv\""), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("Could not find file \"./Inventory.yarv\""), std::string::npos) << r.out;
  // Its quit wrote the game's files again, the analytics log afresh.
  EXPECT_TRUE(fs::exists(dir_ / "GameData.yarv"));
  EXPECT_NE(ReadText(dir_ / "analytics.jsonl").substr(0, 3), "{}\n");
}

}  // namespace
