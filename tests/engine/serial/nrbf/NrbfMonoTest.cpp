// Interop with .NET's own formatter on Mono: the C# mirror (Mirror.cs, with
// dotnet/CanonicalDump.cs) is compiled under the game's library name and reads,
// writes and dumps the test model.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/serial/nrbf/Nrbf.h"
#include "engine/testing/DotNetProgram.h"
#include "tests/engine/serial/nrbf/Fixture.h"

using namespace nrbftest;
using eng::testing::CommandOutput;
using eng::testing::DotNetProgram;
using eng::testing::ReadFileBytes;
using eng::testing::RunShell;
using eng::testing::WriteFileBytes;
namespace fs = std::filesystem;

namespace {

#ifndef KINGDOM_NRBF_DUMP
// Command placed before the file name in the last test; the fallback only keeps this file
// compiling when the build defines none.
#define KINGDOM_NRBF_DUMP ""
#endif

// The C# program is compiled once for the suite and shared by its tests through a static pointer,
// since compiling it for each test would repeat the same work.
class NrbfMonoTest : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    program_ = std::make_unique<DotNetProgram>(
        "nrbf-mono", std::vector<std::string>{"tests/engine/serial/nrbf/Mirror.cs",
                                              "tests/engine/serial/nrbf/dotnet/CanonicalDump.cs"});
  }
  static void TearDownTestSuite() { program_.reset(); }
  // A fatal failure here keeps the test body from running. Absent tools therefore count as a
  // failure, not as a skipped test, and a compile error shows its log.
  void SetUp() override {
    ASSERT_TRUE(program_->Available()) << eng::testing::DotNetProgram::kMissingTools;
    ASSERT_TRUE(program_->Compiled()) << program_->CompileLog();
  }
  static fs::path WorkDir() { return program_->Dir(); }

  static inline std::unique_ptr<DotNetProgram> program_;
};

}  // namespace

TEST_F(NrbfMonoTest, CppWritesAndDotNetReadsTheSameDump) {
  int i = 0;
  for (const auto& root : {MakeFixture(), MakeRealistic()}) {
    // Gives cpp-0.bin and cpp-1.bin; the tests share one directory, so each uses file names of its
    // own.
    fs::path file = WorkDir() / ("cpp-" + std::to_string(i++) + ".bin");
    WriteFileBytes(file, eng::nrbf::Serialize(*root));
    CommandOutput r = program_->Run("dump", file);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, eng::nrbf::DumpObject(*root));
  }
}

TEST_F(NrbfMonoTest, DotNetWritesAndCppReadsTheSameDumpAndWritesItBack) {
  fs::path file = WorkDir() / "net.bin";
  // The write command saves the model and also prints its dump. That text is the reference for the
  // typed read, the generic read and the file written back.
  CommandOutput written = program_->Run("write", file);
  ASSERT_EQ(written.status, 0) << written.out;
  auto bytes = ReadFileBytes(file);
  auto loaded = eng::nrbf::Deserialize<ModelRoot>(bytes);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(eng::nrbf::DumpObject(*loaded.value), written.out);
  // Pointer comparisons: both members must refer to one object, not to two with equal contents.
  EXPECT_EQ(loaded.value->PreviousFieldNames, loaded.value->CurrentFieldNames);
  EXPECT_EQ(loaded.value->Nodes[5], loaded.value->Nodes[0]);

  std::string generic, error;
  ASSERT_TRUE(eng::nrbf::DumpBytes(bytes, generic, error)) << error;
  EXPECT_EQ(generic, written.out);

  fs::path again = WorkDir() / "net-again.bin";
  // Closes the circle: what C++ read from .NET is written by C++ and must dump the same in .NET.
  WriteFileBytes(again, eng::nrbf::Serialize(*loaded.value));
  CommandOutput r = program_->Run("dump", again);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, written.out);
}

TEST_F(NrbfMonoTest, DumpProgramPrintsTheGraphAndFailsOnABadFile) {
  fs::path file = WorkDir() / "net-dump.bin";
  CommandOutput written = program_->Run("write", file);
  ASSERT_EQ(written.status, 0) << written.out;
  CommandOutput dumped = RunShell(std::string(KINGDOM_NRBF_DUMP) + " " + file.string());
  EXPECT_EQ(dumped.status, 0);
  EXPECT_EQ(dumped.out, written.out);
  auto bytes = ReadFileBytes(file);
  // Half a stream has lost its end record, so the program must exit with an error.
  bytes.resize(bytes.size() / 2);
  fs::path bad = WorkDir() / "net-truncated.bin";
  WriteFileBytes(bad, bytes);
  // The program prints its message to stderr, and the check below expects to find it in the
  // captured output.
  CommandOutput failed = RunShell(std::string(KINGDOM_NRBF_DUMP) + " " + bad.string(), true);
  EXPECT_NE(failed.status, 0);
  EXPECT_FALSE(failed.out.empty());
}
