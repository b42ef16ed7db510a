// Interop of the save graph with .NET's own formatter on Mono: the C# mirror
// of every saved class (dotnet/) is compiled under the game's library name,
// reads the files we write and writes files for our reader. Skipped when mcs
// or mono is missing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "core/save/SaveClassMaps.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "tests/core/save/SaveGraphs.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace fs = std::filesystem;

namespace {

struct Output {
  int status = -1;
  std::string out;
};

// Runs a command; standard error is kept too when `withErrors`.
Output RunCommand(const std::string& command, bool withErrors = false) {
  Output r;
  FILE* p = popen((command + (withErrors ? " 2>&1" : " 2>/dev/null")).c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  r.status = pclose(p);
  return r;
}

std::string Which(const char* tool) {
  Output r = RunCommand(std::string("command -v ") + tool);
  while (!r.out.empty() && (r.out.back() == '\n' || r.out.back() == '\r')) r.out.pop_back();
  return r.status == 0 ? r.out : std::string();
}

class SaveInteropTest : public SaveRecordsTest {
 protected:
  static void SetUpTestSuite() {
    mcs_ = Which("mcs");
    mono_ = Which("mono");
    if (mcs_.empty() || mono_.empty()) return;
    dir_ = fs::temp_directory_path() / ("kingdom-save-interop-" + std::to_string(::getpid()));
    fs::create_directories(dir_);
    const fs::path src = fs::path(KINGDOM_SOURCE_DIR) / "tests/core/save/dotnet";
    Output r = RunCommand(mcs_ + " -out:" + Exe() + " " + (src / "SaveRecords.cs").string() + " " +
                              (src / "SaveInterop.cs").string(),
                          true);
    compiled_ = r.status == 0;
    compileLog_ = r.out;
  }
  static void TearDownTestSuite() {
    std::error_code ec;
    if (!dir_.empty()) fs::remove_all(dir_, ec);
  }
  void SetUp() override {
    SaveRecordsTest::SetUp();
    if (mcs_.empty() || mono_.empty()) GTEST_SKIP() << "mcs or mono not found";
    ASSERT_TRUE(compiled_) << compileLog_;
  }

  static std::string Exe() { return (dir_ / (std::string(eng::kGameAssembly) + ".exe")).string(); }
  static Output Mono(const std::string& mode, const fs::path& file) {
    return RunCommand(mono_ + " " + Exe() + " " + mode + " " + file.string());
  }
  static void WriteFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
    std::ofstream o(p, std::ios::binary);
    o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
  static std::vector<std::uint8_t> ReadFile(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  }

  static inline std::string mcs_, mono_, compileLog_;
  static inline fs::path dir_;
  static inline bool compiled_ = false;
};

TEST_F(SaveInteropTest, OurFilesReadByDotNetGiveTheSameDump) {
  int i = 0;
  for (const auto& game : {savetest::NewGameGraph(), savetest::PlayedGraph()}) {
    const fs::path file = dir_ / ("ours-" + std::to_string(i++) + ".yarv");
    WriteFile(file, eng::nrbf::Serialize(*game));
    Output r = Mono("dump", file);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, eng::nrbf::DumpObject(*game));
  }
}

TEST_F(SaveInteropTest, DotNetFilesReadByUsGiveTheSameDump) {
  const fs::path file = dir_ / "theirs.yarv";
  Output written = Mono("write-played", file);
  ASSERT_EQ(written.status, 0) << written.out;
  auto loaded = eng::nrbf::Deserialize<GameData>(ReadFile(file));
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(eng::nrbf::DumpObject(*loaded.value), written.out);
  const GameData& g = *loaded.value;
  EXPECT_EQ(g.Minister->Economy, g.Family->Nodes->at(1));
  EXPECT_EQ(g.Map->LandList->at(0)->LandOwner, g.Family->Nodes->at(1));
  EXPECT_EQ(g.Map->LandOwnerArray->at(0), g.Map->LandList->at(3)->LandOwner);
  EXPECT_EQ(g.Time->PreviousFieldNames, g.Time->CurrentFieldNames);

  // Written back by us, .NET reads the same graph again.
  const fs::path again = dir_ / "theirs-again.yarv";
  WriteFile(again, eng::nrbf::Serialize(*loaded.value));
  Output r = Mono("dump", again);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, written.out);
}

TEST_F(SaveInteropTest, AnOlderDotNetSaveGetsTheNewFieldFromTheMigration) {
  const fs::path file = dir_ / "older.yarv";
  Output written = Mono("write-old-time", file);
  ASSERT_EQ(written.status, 0) << written.out;
  auto loaded = eng::nrbf::Deserialize<GameData>(ReadFile(file));
  ASSERT_TRUE(loaded) << loaded.error;
  GameData& g = *loaded.value;
  EXPECT_FLOAT_EQ(g.Time->TycoonEventRaiseTime, 0);
  g.CheckNewFields();
  EXPECT_FLOAT_EQ(g.Time->TycoonEventRaiseTime, 120);
  EXPECT_FLOAT_EQ(g.Time->TYCOON_TREE_TIMER, 180);  // saved values stay
  EXPECT_EQ(g.Time->PreviousFieldNames, g.Time->CurrentFieldNames);
}

}  // namespace
