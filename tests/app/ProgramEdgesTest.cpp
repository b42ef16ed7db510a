// The program at its edges, as a user of a command-line program meets it: a
// fresh start that removes only the game's own files, exit codes that say what
// happened, damaged content reported by its file, refused options and command
// arguments, signals that save, and save files that are too large.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "core/save/DataManagerFacadeAdapter.h"
#include "core/save/GameData.h"
#include "core/save/TimeData.h"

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

TEST_F(ProgramEdges, ExitCodesSayWhatHappened) {
  fs::create_directories(dir_ / "empty");
  std::ofstream(dir_ / "blocker") << "a file where the data folder's parent should be";
  std::ofstream(dir_ / "refused.txt") << "wait 1\njump 3\nwait abc\nquit\n";
  std::ofstream(dir_ / "clean.txt") << "wait 1\nquit\n";
  struct Case {
    const char* args;
    const char* before;  // shell words run first
    int exitCode;
    const char* said;  // in the output
  };
  const Case cases[] = {
      {"play --content empty --data d", "", 3, "not a content folder (no resources/ in it): empty"},
      {"run --seconds 7 --content empty --data d", "", 3, "not a content folder"},
      {"play --data blocker/save", "", 3, "cannot create the data folder blocker/save"},
      {"run --seconds 7 --data blocker/save", "", 3, "cannot create the data folder blocker/save"},
      {"run --script refused.txt --data d", "", 4, "error: unknown command \"jump\""},
      {"run --script clean.txt --data d", "", 0, " errors=0"},
      // Refused commands at the prompt are the player's typing, not a failure of the program.
      {"play --data d", "printf 'jump\\nquit\\n' > script.txt && ", 0, "error: unknown command"},
      // A junk save without a backup: the new game that replaces it is an error.
      {"play --data junk", "mkdir -p junk && echo junk > junk/GameData.yarv && ", 1,
       "could not be read and a new game starts"},
      {"run --seconds 7 --data junk2", "mkdir -p junk2 && echo junk > junk2/GameData.yarv && ", 1,
       " errors=1"},
      {"play --no-such-option", "", 2, "The following argument was not expected: --no-such-option"},
      {"play --ab 5", "", 2, "--ab"},
      {"run --help", "", 0, "--seconds"},
  };
  for (const Case& c : cases) {
    const Result r = Kingdom(c.args, "quit\n", c.before);
    EXPECT_EQ(r.exitCode, c.exitCode) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.args << "\n" << r.out;
  }
}

// Damaged content is an error that names the file; the game plays on what it could read.
TEST_F(ProgramEdges, DamagedContentIsAnErrorNamingTheFile) {
  struct Case {
    const char* file;  // under the content folder
    std::string (*damage)(const std::string& text);
    const char* said;  // after the file's name
  };
  const Case cases[] = {
      {"tables/0/LandData.csv", [](const std::string&) { return std::string(); },
       "' is damaged: it holds no header and no rows"},
      {"tables/0/IntValue.csv", [](const std::string& t) { return t.substr(0, t.find('\n') + 1); },
       "' is damaged: it holds a header and no rows"},
      {"tables/0/MapUpgrade.csv", [](const std::string& t) { return t.substr(0, t.size() / 2); },
       "' is damaged: a quoted cell is not closed"},
      {"tables/0/Buildings.csv",
       [](const std::string& t) { return t.substr(0, t.rfind("\",\"", t.size() - 3) + 1); },
       "' is damaged: its last line has 6 of the header's 7 cells, as a page cut short has"},
      {"tables/0/FloatValue.csv", [](const std::string& t) { return t + "\"Unclosed,1\n"; },
       "' is damaged: a quoted cell is not closed"},
      {"tables/0/StringValue.csv",
       [](const std::string& t) { return t.substr(0, 20) + '\0' + "\xff" + t.substr(20); },
       "' is damaged: byte 20 is not text"},
      {"resources/Names/MaleNames.txt", [](const std::string&) { return std::string("\xff\xfe\x01\n  \n"); },
       "The names list \"MaleNames\" holds no name"},
  };
  for (const Case& c : cases) {
    const fs::path content = dir_ / "content";
    fs::remove_all(content);
    fs::copy(fs::path(KINGDOM_SOURCE_DIR) / "content", content, fs::copy_options::recursive);
    const std::string damaged = c.damage(ReadText(content / c.file));
    std::ofstream(content / c.file, std::ios::binary | std::ios::trunc) << damaged;
    const Result r = Kingdom("run --seconds 7 --content content --data data");
    EXPECT_EQ(r.exitCode, 1) << c.file << "\n" << r.out;
    const std::string named = c.file[0] == 't' ? "content/" + std::string(c.file) + c.said : c.said;
    EXPECT_NE(r.out.find(named), std::string::npos) << named << "\n" << r.out;
    EXPECT_NE(r.out.find("frames=420 "), std::string::npos) << "the game played on\n" << r.out;
  }
}

TEST_F(ProgramEdges, OptionValuesAreCheckedAsThePlayCommandsCheckThem) {
  struct Case {
    const char* args;
    const char* said;
  };
  const Case refused[] = {
      {"play --seed ''", "--seed: \"\" is not a whole number from 0 to 18446744073709551615"},
      {"play --seed -1", "--seed: \"-1\" is not a whole number"},
      {"run --seed 18446744073709551616", "--seed: \"18446744073709551616\" is not a whole number"},
      {"play --seed 0x10", "--seed: \"0x10\" is not a whole number"},
      {"run --seconds 0x10", "--seconds: \"0x10\" is not a number of seconds"},
      {"play --memory 1e3", "--memory: \"1e3\" is not a whole number from 1 to 1048576"},
      {"play --ab ' 1'", "--ab: \" 1\" is not a whole number from 0 to 2"},
      {"play --safe-area 0,0,nan,100", "--safe-area: \"nan\" is not a finite number"},
      {"play --safe-area 0,0,1080,0", "--safe-area: the safe area's width and height must be above zero"},
      {"play --safe-area 0,0,-5,100", "--safe-area: the safe area's width and height must be above zero"},
      {"play --safe-area 0,0,1e39,100", "--safe-area: \"1e39\" is not a finite number of pixels"},
  };
  for (const Case& c : refused) {
    const Result r = Kingdom(std::string(c.args) + " --data d");
    EXPECT_EQ(r.exitCode, 2) << c.args << "\n" << r.out;
    EXPECT_NE(r.out.find(c.said), std::string::npos) << c.args << "\n" << r.out;
    EXPECT_FALSE(fs::exists(dir_ / "d")) << "nothing ran for " << c.args;
  }
  // The largest seed is a seed like any other; a safe area inside the screen is taken.
  const Result r =
      Kingdom("play --seed 18446744073709551615 --safe-area 0,60,1080,1800 --data d", "device\nquit\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("1080x1800"), std::string::npos) << r.out;
}

TEST_F(ProgramEdges, RefusedCommandLinesLetNoTimePass) {
  const Result r = Kingdom(
      "play --data d",
      "wait 1 2\ntap \"Map\" extra\nwait 0x10\nscreen now\ntap 3abc\nsafearea 0 0 0 9\nwait 1\nquit\n");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  for (const char* refusal :
       {"> wait 1 2\nerror: unexpected \"2\" after the arguments of wait S\n",
        "> tap \"Map\" extra\nerror: unexpected \"extra\" after the arguments of tap N\n",
        "> wait 0x10\nerror: \"0x10\" is not a number of seconds\n",
        "> screen now\nerror: unexpected \"now\"",
        "> tap 3abc\nerror: expected a widget number or a caption in quotes, got \"3abc\"\n",
        "> safearea 0 0 0 9\nerror: the safe area's width and height must be above zero"})
    EXPECT_NE(r.out.find(refusal), std::string::npos) << refusal << "\n" << r.out;
  // The boot handed over at frame 331: the one second of the last wait follows it.
  EXPECT_NE(r.out.find("> wait 1\n-- frame 391 "), std::string::npos) << r.out;
}

// The program running on its own, its standard input a pipe the test holds
// open (a player who has not typed the next command yet), its output in a file.
class Running {
 public:
  Running(const fs::path& dir, const std::vector<std::string>& args) : out_(dir / "out.txt") {
    int pipeFds[2];
    if (::pipe(pipeFds) != 0) return;
    pid_ = ::fork();
    if (pid_ == 0) {
      ::dup2(pipeFds[0], STDIN_FILENO);
      ::close(pipeFds[0]);
      ::close(pipeFds[1]);
      const int out = ::open(out_.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
      if (::chdir(dir.c_str()) != 0) ::_exit(127);
      const std::string program = eng::testing::GameProgram().string();
      std::vector<char*> argv{const_cast<char*>(program.c_str())};
      for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
      argv.push_back(nullptr);
      ::execv(program.c_str(), argv.data());
      ::_exit(127);
    }
    ::close(pipeFds[0]);
    input_ = pipeFds[1];
  }
  ~Running() {
    if (input_ >= 0) ::close(input_);
    if (pid_ > 0 && exitCode_ == -2) {
      ::kill(pid_, SIGKILL);
      ::waitpid(pid_, nullptr, 0);
    }
  }
  void Type(const std::string& text) {
    EXPECT_EQ(::write(input_, text.data(), text.size()), static_cast<ssize_t>(text.size()));
  }
  // Waits (at most half a minute of real time) until the predicate holds.
  static bool Until(const std::function<bool()>& done) {
    for (int i = 0; i < 3000; ++i) {
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
  }
  bool Printed(const std::string& text) const { return ReadText(out_).find(text) != std::string::npos; }
  // Sends the signal and waits for the program's end: its exit code.
  int Interrupt(int signal) {
    ::kill(pid_, signal);
    int status = 0;
    ::waitpid(pid_, &status, 0);
    exitCode_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return exitCode_;
  }
  std::string Output() const { return ReadText(out_); }

 private:
  fs::path out_;
  pid_t pid_ = -1;
  int input_ = -1;
  int exitCode_ = -2;  // -2: still running
};

// Ctrl-C or SIGTERM during a run, a long wait or at the prompt: the game saves as quit does and the
// exit code says it was interrupted.
TEST_F(ProgramEdges, ASignalSavesTheGameAsQuitDoesAndTheExitCodeSaysSo) {
  struct Case {
    const char* name;
    std::vector<std::string> args;
    const char* typed;      // on the program's input before the signal
    const char* waitedFor;  // in its output before the signal
    int signal;
  };
  const Case cases[] = {
      {"run", {"run", "--seconds", "315360000", "--data", "data"}, "", "", SIGINT},
      {"a long wait", {"play", "--data", "data"}, "wait 315360000\n", "> wait 315360000\n", SIGTERM},
      {"the prompt", {"play", "--data", "data"}, "wait 20\n", "> wait 20\n-- frame 1531 ", SIGINT},
  };
  for (const Case& c : cases) {
    fs::remove_all(dir_ / "data");
    Running program(dir_, c.args);
    program.Type(c.typed);
    // The game scene has saved once (15.5 s into the game), and the program has come as far as asked.
    ASSERT_TRUE(Running::Until([&] {
      return fs::exists(dir_ / "data" / "GameData.yarv") && program.Printed(c.waitedFor);
    })) << c.name
        << "\n"
        << program.Output();
    // Whatever is saved after the signal was written on the way out (at the prompt no frame runs but the
    // quit's).
    fs::remove(dir_ / "data" / "GameData.yarv");
    const int exitCode = program.Interrupt(c.signal);
    const std::string out = program.Output();
    EXPECT_EQ(exitCode, 128 + c.signal) << c.name << "\n" << out;
    EXPECT_NE(out.find("interrupted by " + std::string(c.signal == SIGINT ? "SIGINT" : "SIGTERM")),
              std::string::npos)
        << c.name << "\n"
        << out;
    // The quit wrote the save again, whole: it reads back.
    const auto game = DataManagerFacadeAdapter(dir_ / "data").Load<GameData>("GameData");
    ASSERT_TRUE(game && game->Time) << c.name;
    EXPECT_FALSE(fs::exists(dir_ / "data" / ".GameData.yarv.tmp")) << c.name;
  }
}

// A file-size limit makes the saves fail with their errors logged; the program is not killed by it.
TEST_F(ProgramEdges, AFileSizeLimitIsALoggedSaveErrorNotTheProgramsEnd) {
  const Result r = Kingdom("run --seconds 20 --data data", "", "ulimit -f 1 && ");
  EXPECT_EQ(r.exitCode, 1) << r.out;
  EXPECT_NE(r.out.find("[Error] Files: writing \"data/.GameData.yarv.tmp\" failed: File too large"),
            std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("frames=1200 "), std::string::npos) << r.out;
}

// A save far larger than any game (a gigabyte of zeros) is refused before it is read into memory, as
// any unreadable save is: kept aside, and the backup plays on.
TEST_F(ProgramEdges, ASaveLargerThanTheBoundIsRefusedBeforeItIsRead) {
  ASSERT_EQ(Kingdom("run --seconds 20 --data data").exitCode, 0);
  fs::resize_file(dir_ / "data" / "GameData.yarv", std::uintmax_t{1} << 30);  // sparse: no gigabyte on disk
  const Result r = Kingdom("run --seconds 7 --data data");
  EXPECT_EQ(r.exitCode, 0) << "the backup's game goes on\n" << r.out;
  EXPECT_NE(
      r.out.find("\"data/GameData.yarv\" is 1073741824 bytes, more than the 64 MB of the largest save; it is "
                 "not read"),
      std::string::npos)
      << r.out;
  EXPECT_NE(r.out.find("the backup is used"), std::string::npos) << r.out;
  EXPECT_EQ(fs::file_size(dir_ / "data" / "GameData.yarv.corrupt"), std::uintmax_t{1} << 30);
  // No program this test ran took anything near the gigabyte.
  struct rusage children {};
  ASSERT_EQ(::getrusage(RUSAGE_CHILDREN, &children), 0);
  EXPECT_LT(children.ru_maxrss, 512L * 1024) << "kilobytes";
}

TEST_F(ProgramEdges, TemporaryFilesOfAKilledSaveAreRemovedAtStart) {
  fs::create_directories(dir_ / "data");
  for (const char* left :
       {".GameData.yarv.tmp", ".GameDataBackup.yarv.tmp", ".Inventory.yarv.tmp", ".prefs.json.tmp"})
    std::ofstream(dir_ / "data" / left) << "cut short";
  std::ofstream(dir_ / "data" / ".notes.txt.tmp") << "not the game's";
  const Result r = Kingdom("run --seconds 7 --data data");
  EXPECT_EQ(r.exitCode, 0) << r.out;
  EXPECT_NE(r.out.find("[Warning] Removed \"data/.GameData.yarv.tmp\", left by a write cut short"),
            std::string::npos)
      << r.out;
  for (const char* left :
       {".GameData.yarv.tmp", ".GameDataBackup.yarv.tmp", ".Inventory.yarv.tmp", ".prefs.json.tmp"})
    EXPECT_FALSE(fs::exists(dir_ / "data" / left)) << left;
  EXPECT_EQ(ReadText(dir_ / "data" / ".notes.txt.tmp"), "not the game's");
}

// A long session keeps its memory: the histories of sounds, SDK calls, events and log entries are
// bounded, so ten hours of play take no more memory at their peak than one, give or take.
TEST_F(ProgramEdges, ALongSessionsPeakMemoryStaysFlat) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine: peaks are not the program's";
#endif
  const auto peakKilobytes = [&](int rounds) {
    std::string script = "tap \"A King\"\ntap \"Continue\"\n";
    for (int i = 0; i < rounds; ++i) script += "wait 120\ntap 1\ntap 2\nsounds\n";
    script += "quit\n";
    std::ofstream(dir_ / "long.txt") << script;
    fs::remove_all(dir_ / "data");
    const pid_t pid = ::fork();
    if (pid == 0) {
      const int in = ::open((dir_ / "long.txt").c_str(), O_RDONLY);
      const int out = ::open("/dev/null", O_WRONLY);
      ::dup2(in, STDIN_FILENO);
      ::dup2(out, STDOUT_FILENO);
      ::dup2(out, STDERR_FILENO);
      const std::string program = eng::testing::GameProgram().string();
      const std::string data = (dir_ / "data").string();
      ::execl(program.c_str(), program.c_str(), "play", "--seed", "5", "--data", data.c_str(),
              static_cast<char*>(nullptr));
      ::_exit(127);
    }
    int status = 0;
    struct rusage usage {};
    ::wait4(pid, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << rounds << " rounds";
    return usage.ru_maxrss;
  };
  const long shortPeak = peakKilobytes(10);
  const long longPeak = peakKilobytes(100);
  EXPECT_LT(longPeak, shortPeak + shortPeak / 10 + 4096)
      << "short " << shortPeak << " KB, long " << longPeak << " KB";
}

}  // namespace
