// Interop of the save graph with .NET's own formatter on Mono: the C# mirror
// of every saved class (dotnet/) is compiled under the game's library name,
// reads the files we write and writes files for our reader.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/DotNetProgram.h"
#include "tests/core/save/SaveGraphs.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace fs = std::filesystem;

namespace {

using eng::testing::CommandOutput;
using eng::testing::DotNetProgram;
using eng::testing::ReadFileBytes;
using eng::testing::WriteFileBytes;

// The C# program is compiled once for the suite and shared by its tests through a static member.
// Each test gives it a mode and a file, and compares the text it prints with our own dump.
class SaveInteropTest : public SaveRecordsTest {
 protected:
  static void SetUpTestSuite() {
    program_ = std::make_unique<DotNetProgram>(
        "save-interop", std::vector<std::string>{"tests/core/save/dotnet/SaveRecords.cs",
                                                 "tests/core/save/dotnet/SaveInterop.cs",
                                                 "tests/engine/serial/nrbf/dotnet/CanonicalDump.cs"});
  }
  static void TearDownTestSuite() { program_.reset(); }
  void SetUp() override {
    SaveRecordsTest::SetUp();
    // A fatal failure in SetUp keeps the test body from running, so a machine without the tools
    // reports a failure and does not pass silently.
    ASSERT_TRUE(program_->Available()) << eng::testing::DotNetProgram::kMissingTools;
    ASSERT_TRUE(program_->Compiled()) << program_->CompileLog();
  }

  // The output holds the dump when the status is 0 and otherwise serves as the failure message, so
  // callers check the status before they compare text.
  static CommandOutput Mono(const std::string& mode, const fs::path& file) {
    return program_->Run(mode, file);
  }
  static fs::path Dir() { return program_->Dir(); }

  static inline std::unique_ptr<DotNetProgram> program_;
};

TEST_F(SaveInteropTest, OurFilesReadByDotNetGiveTheSameDump) {
  int i = 0;
  for (const auto& game : {savetest::NewGameGraph(), savetest::PlayedGraph()}) {
    const fs::path file = Dir() / ("ours-" + std::to_string(i++) + ".yarv");
    WriteFileBytes(file, eng::nrbf::Serialize(*game));
    CommandOutput r = Mono("dump", file);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, eng::nrbf::DumpObject(*game));
  }
}

// The C# program builds the graph, writes it and prints its dump in one run. That printed text is
// the reference for both our reading and the later reading of our rewritten file.
TEST_F(SaveInteropTest, DotNetFilesReadByUsGiveTheSameDump) {
  const fs::path file = Dir() / "theirs.yarv";
  CommandOutput written = Mono("write-played", file);
  ASSERT_EQ(written.status, 0) << written.out;
  auto loaded = eng::nrbf::Deserialize<GameData>(ReadFileBytes(file));
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(eng::nrbf::DumpObject(*loaded.value), written.out);
  const GameData& g = *loaded.value;
  EXPECT_EQ(g.Minister->Economy, g.Family->Nodes->at(1));
  EXPECT_EQ(g.Map->LandList->at(0)->LandOwner, g.Family->Nodes->at(1));
  // This graph comes from the C# side, where the fourth land shares its owner with the array; in
  // PlayedGraph it is the fifth land.
  EXPECT_EQ(g.Map->LandOwnerArray->at(0), g.Map->LandList->at(3)->LandOwner);
  EXPECT_EQ(g.Time->PreviousFieldNames, g.Time->CurrentFieldNames);

  // Written back by us, .NET reads the same graph again.
  const fs::path again = Dir() / "theirs-again.yarv";
  WriteFileBytes(again, eng::nrbf::Serialize(*loaded.value));
  CommandOutput r = Mono("dump", again);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, written.out);
}

TEST_F(SaveInteropTest, AnOlderDotNetSaveGetsTheNewFieldFromTheMigration) {
  const fs::path file = Dir() / "older.yarv";
  CommandOutput written = Mono("write-old-time", file);
  ASSERT_EQ(written.status, 0) << written.out;
  auto loaded = eng::nrbf::Deserialize<GameData>(ReadFileBytes(file));
  ASSERT_TRUE(loaded) << loaded.error;
  GameData& g = *loaded.value;
  // The file has no such field, so plain reading leaves it at 0. Checking this first proves that
  // the 120 below comes from CheckNewFields and not from the reader.
  EXPECT_FLOAT_EQ(g.Time->TycoonEventRaiseTime, 0);
  g.CheckNewFields();
  EXPECT_FLOAT_EQ(g.Time->TycoonEventRaiseTime, 120);
  EXPECT_FLOAT_EQ(g.Time->TYCOON_TREE_TIMER, 180);  // saved values stay
  // The migration leaves both names pointing to one list, which marks each current field as known,
  // so a later run has nothing to add.
  EXPECT_EQ(g.Time->PreviousFieldNames, g.Time->CurrentFieldNames);
}

}  // namespace
