/*
 * Runs the built game as a child process and compares its printed transcript and exit code with
 * expected text. The fixture makes a temporary folder holding a command script; a test may
 * overwrite that script, then passes it to RunGame, which pipes it into the program and collects
 * the output. Saves go under the same folder, so runs given the same data path see each other's
 * files unless --fresh is passed. The last test starts no process: it looks up the command table
 * and a list of options in the README.
 */
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "app/play/PlayCommands.h"
#include "engine/testing/GameProgram.h"

namespace {

// The main program beside the test programs in the build tree.
std::filesystem::path GameBinary() {
  return eng::testing::GameProgram();
}

// An exitCode of -1 means that popen failed or that the shell did not exit normally, so it cannot
// be mistaken for a real exit code, which is 0 to 255.
struct GameRun {
  std::string out;
  int exitCode = -1;
};

// Blocks until the child has ended, so files it wrote can be read as soon as this returns. Without
// withErrors the error stream is dropped and out holds standard output alone; with it both streams
// arrive in one string.
GameRun RunGame(const std::string& args, const std::filesystem::path& script, bool withErrors = false) {
  GameRun r;
  const std::string cmd =
      GameBinary().string() + " " + args + " < " + script.string() + (withErrors ? " 2>&1" : " 2>/dev/null");
  FILE* p = popen(cmd.c_str(), "r");
  if (!p) return r;
  std::array<char, 4096> buf{};
  // The pipe is drained to its end before pclose. Closing it earlier could cut the transcript
  // short and end the child on a broken pipe, which would change the exit code.
  std::size_t n;
  while ((n = fread(buf.data(), 1, buf.size(), p)) > 0) r.out.append(buf.data(), n);
  const int status = pclose(p);
  r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

class PlayCommand : public ::testing::Test {
 protected:
  // A failed assertion here skips the test body but still runs TearDown, with dir_ not yet set.
  // The process id in the folder name keeps test processes running in parallel apart.
  void SetUp() override {
    ASSERT_TRUE(!GameBinary().empty() && std::filesystem::exists(GameBinary()))
        << "build the kingdom program first: " << GameBinary();
    dir_ = std::filesystem::temp_directory_path() / ("kingdom-play-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir_);
    script_ = dir_ / "script.txt";
    // The stream is a temporary, so the script is flushed and closed at the end of this statement,
    // before a child opens it. The tests that write their own script rely on the same thing, and
    // on the old text being truncated.
    std::ofstream(script_) << "screen\n"
                              "wait 1.5\n"
                              "tap 999\n"
                              "hold 1 0.5\n"
                              "drag 100 100 500 900\n"
                              "events\n"
                              "log\n"
                              "pause\n"
                              "resume\n"
                              "quit\n";
  }
  // The error_code overload keeps a failed removal from throwing out of the teardown.
  void TearDown() override {
    std::error_code ec;
    if (!dir_.empty()) std::filesystem::remove_all(dir_, ec);
  }
  std::filesystem::path dir_, script_;
};

TEST_F(PlayCommand, PipedScriptPrintsTheScreenAfterEachCommandAndReplaysExactly) {
  const std::string args = "play --fresh --seed 7 --data " + (dir_ / "save").string();
  const GameRun first = RunGame(args, script_);
  // The second run finds the save folder of the first. Equal output therefore needs --fresh to
  // discard that game as well as the fixed seed to repeat the random draws.
  const GameRun second = RunGame(args, script_);
  EXPECT_EQ(first.exitCode, 0) << first.out;
  EXPECT_EQ(second.exitCode, 0);
  EXPECT_EQ(first.out, second.out);
  // The screen follows every command that lets time pass; refused ones say why.
  EXPECT_NE(first.out.find("> wait 1.5\n-- frame 421 time 7.02s\n"), std::string::npos) << first.out;
  EXPECT_NE(first.out.find("> tap 999\nerror: "), std::string::npos);
  EXPECT_NE(first.out.find("> pause\n-- frame"), std::string::npos);
  EXPECT_NE(first.out.find("> quit\nquit\n"), std::string::npos);
}

// The same script that ends with exit code 0 under play gives 4 here, because a batch run reports
// a refused command through its exit code.
TEST_F(PlayCommand, RunScriptIsTheSameLanguageInBatch) {
  const GameRun r =
      RunGame("run --script " + script_.string() + " --data " + (dir_ / "batch").string(), script_);
  // The script's "tap 999" is refused: in batch that is the exit code of a refused command.
  EXPECT_EQ(r.exitCode, 4) << r.out;
  EXPECT_NE(r.out.find("> wait 1.5\n"), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("frames="), std::string::npos);
}

TEST_F(PlayCommand, DurationsThatAreNotFiniteNegativeOrBeyondTenYearsAreRefused) {
  // The limit is 10 * 365 * 86400 = 315360000 seconds, so 315360001 is the first whole second
  // beyond it. The value 12abc checks that a number followed by other text is refused rather than
  // read as 12.
  for (const char* seconds : {"nan", "inf", "-1", "1e300", "315360001", "12abc"}) {
    const GameRun r = RunGame(std::string("run --seconds ") + seconds + " --data " + (dir_ / "run").string(),
                              script_, true);
    EXPECT_NE(r.exitCode, 0) << seconds;
    EXPECT_NE(r.out.find("--seconds: "), std::string::npos) << r.out;
    EXPECT_EQ(r.out.find("frames="), std::string::npos) << r.out;  // nothing ran
  }
  // Five refused lines come before one valid wait, so any time they let pass would push its frame
  // number beyond 331 + 60 = 391. There is no quit line: the end of the input has to end the game
  // with exit code 0 as well.
  std::ofstream(script_) << "wait nan\n"
                            "wait 1e19\n"
                            "hold 1 -2\n"
                            "wait 315360001\n"
                            "wait\n"
                            "wait 1\n";
  const GameRun r = RunGame("play --fresh --data " + (dir_ / "save").string(), script_);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  for (const char* refusal :
       {"> wait nan\nerror: \"nan\" is not a finite number of seconds\n",
        "> wait 1e19\nerror: 1e19 seconds is more than the longest duration",
        "> wait 315360001\nerror: 315360001 seconds is more than", "> wait\nerror: expected seconds\n"})
    EXPECT_NE(r.out.find(refusal), std::string::npos) << refusal << "\n" << r.out;
  EXPECT_NE(r.out.find("> hold 1 -2\nerror: "), std::string::npos) << r.out;
  // Refused commands let no time pass: the one second of the last wait follows the boot frame.
  EXPECT_NE(r.out.find("> wait 1\n-- frame 391 "), std::string::npos) << r.out;
}

TEST_F(PlayCommand, LanguageCodesAreThoseOfTheLanguageFiles) {
  std::ofstream(script_) << "tap w1\nquit\n";
  const std::string data = (dir_ / "lang").string();
  const GameRun regional = RunGame("play --fresh --lang pt-BR --data " + data, script_);
  EXPECT_EQ(regional.exitCode, 0) << regional.out;
  // No world object is on the main menu: the world tap is refused.
  EXPECT_NE(regional.out.find("> tap w1\nerror: w1 is not a world object on screen\n"), std::string::npos)
      << regional.out;
  std::ifstream prefs(dir_ / "lang" / "prefs.json");
  const std::string stored((std::istreambuf_iterator<char>(prefs)), std::istreambuf_iterator<char>());
  EXPECT_NE(stored.find("\"pt-BR\""), std::string::npos) << stored;
  // This run reuses the data folder without --fresh. The code pt is the start of pt-BR, so the
  // refusal shows that a code has to match in full.
  const GameRun unknown = RunGame("play --lang pt --data " + data, script_, true);
  EXPECT_NE(unknown.exitCode, 0);
  EXPECT_NE(unknown.out.find("unknown language \"pt\"; the languages are en, es, pt-BR, fr"),
            std::string::npos)
      << unknown.out;
}

}  // namespace

namespace {

TEST_F(PlayCommand, AWidgetCanBeNamedByItsCaption) {
  std::ofstream(script_) << "tap \"A Queen\"\ntap \"No Such Button\"\nhold \"Continue\" 0.1\nquit\n";
  const GameRun r = RunGame("play --fresh --seed 2 --data " + (dir_ / "caption").string(), script_);
  EXPECT_EQ(r.exitCode, 0) << r.out;
  // Choosing the queen lets the first-run choice continue.
  const auto queen = r.out.find("> tap \"A Queen\"\n-- frame");
  // The position is where the next search starts, so the Continue button must be listed after the
  // tap on the queen; a listing printed earlier does not count.
  ASSERT_NE(queen, std::string::npos) << r.out;
  EXPECT_NE(r.out.find("button \"Continue\"\n", queen), std::string::npos) << r.out;
  EXPECT_NE(r.out.find("> tap \"No Such Button\"\nerror: no widget on screen shows \"No Such Button\"\n"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("> hold \"Continue\" 0.1\n-- frame"), std::string::npos) << r.out;
}

}  // namespace

namespace {

TEST(PlayCommandTable, EveryCommandAndOptionIsInTheReadme) {
  std::ifstream in(std::filesystem::path(KINGDOM_SOURCE_DIR) / "README.md");
  const std::string readme((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // A README that cannot be opened reads as an empty string, so this stops the test before each
  // lookup fails in turn.
  ASSERT_FALSE(readme.empty());
  for (const app::PlayCommand& c : app::PlayCommands()) {
    // A command with arguments is looked up as `wait S`, one without as its bare name in
    // backticks. Changing a name or its argument text in the table therefore requires the same
    // change in the README.
    const std::string row =
        std::string("`") + c.name + (*c.arguments ? std::string(" ") + c.arguments : "") + "`";
    EXPECT_NE(readme.find(row), std::string::npos) << row;
  }
  // This list is kept by hand, so a new option is not checked until it is added here. The closing
  // backtick is left out of the search, which lets a value's name follow the option in its table
  // row.
  for (const char* option : {"--platform", "--lang", "--ab", "--fresh", "--seed", "--data", "--content",
                             "--memory", "--safe-area"})
    EXPECT_NE(readme.find(std::string("| `") + option), std::string::npos) << option;
}

}  // namespace
