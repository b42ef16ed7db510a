// Interop with .NET's own formatter on Mono: the C# mirror (Mirror.cs) is
// compiled under the game's library name and reads, writes and dumps the test
// model. Skipped when mcs or mono is missing.
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/serial/nrbf/Nrbf.h"
#include "tests/engine/serial/nrbf/Fixture.h"

using namespace nrbftest;
namespace fs = std::filesystem;

namespace {

#ifndef KINGDOM_MCS_PATH
#define KINGDOM_MCS_PATH ""
#define KINGDOM_MONO_PATH ""
#define KINGDOM_NRBF_MIRROR_SOURCE ""
#define KINGDOM_NRBF_WORK_DIR "."
#define KINGDOM_NRBF_DUMP ""
#endif

struct Output {
  int status = -1;
  std::string out;
};

Output Shell(const std::string& command) {
  Output r;
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  r.status = pclose(p);
  return r;
}

// Runs a command and keeps only its standard output.
Output Capture(const std::string& command) {
  Output r;
  FILE* p = popen(command.c_str(), "r");
  if (!p) return r;
  char buf[4096];
  std::size_t n = 0;
  while ((n = std::fread(buf, 1, sizeof buf, p)) > 0) r.out.append(buf, n);
  r.status = pclose(p);
  return r;
}

// One folder per test: CTest runs the tests of this file side by side, each
// compiling its own mirror.
fs::path WorkDir() {
  return fs::path(KINGDOM_NRBF_WORK_DIR) / "mono" /
         ::testing::UnitTest::GetInstance()->current_test_info()->name();
}

std::string Exe() {
  return (WorkDir() / (std::string(eng::kGameAssembly) + ".exe")).string();
}

// Compiles the mirror into the test's folder (mcs -out:<Library>.exe).
bool Mirror(std::string& error) {
  fs::create_directories(WorkDir());
  Output r = Shell(std::string(KINGDOM_MCS_PATH) + " -out:" + Exe() + " " + KINGDOM_NRBF_MIRROR_SOURCE);
  error = r.out;
  return r.status == 0;
}

void WriteFile(const fs::path& p, const std::vector<std::uint8_t>& bytes) {
  std::ofstream o(p, std::ios::binary);
  o.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<std::uint8_t> ReadFile(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return std::vector<std::uint8_t>((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

Output MonoDump(const fs::path& file) {
  return Capture(std::string(KINGDOM_MONO_PATH) + " " + Exe() + " dump " + file.string());
}

#define REQUIRE_MONO()                                                                   \
  do {                                                                                   \
    if (std::string(KINGDOM_MCS_PATH).empty() || std::string(KINGDOM_MONO_PATH).empty()) \
      GTEST_SKIP() << "mcs or mono not found";                                           \
    std::string why;                                                                     \
    ASSERT_TRUE(Mirror(why)) << why;                                                     \
  } while (0)

}  // namespace

TEST(NrbfMonoTest, CppWritesAndDotNetReadsTheSameDump) {
  REQUIRE_MONO();
  int i = 0;
  for (const auto& root : {MakeFixture(), MakeRealistic()}) {
    fs::path file = WorkDir() / ("cpp-" + std::to_string(i++) + ".bin");
    WriteFile(file, eng::nrbf::Serialize(*root));
    Output r = MonoDump(file);
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(r.out, eng::nrbf::DumpObject(*root));
  }
}

TEST(NrbfMonoTest, DotNetWritesAndCppReadsTheSameDumpAndWritesItBack) {
  REQUIRE_MONO();
  fs::path file = WorkDir() / "net.bin";
  Output written = Capture(std::string(KINGDOM_MONO_PATH) + " " + Exe() + " write " + file.string());
  ASSERT_EQ(written.status, 0) << written.out;
  auto bytes = ReadFile(file);
  auto loaded = eng::nrbf::Deserialize<ModelRoot>(bytes);
  ASSERT_TRUE(loaded) << loaded.error;
  EXPECT_EQ(eng::nrbf::DumpObject(*loaded.value), written.out);
  EXPECT_EQ(loaded.value->PreviousFieldNames, loaded.value->CurrentFieldNames);
  EXPECT_EQ(loaded.value->Nodes[5], loaded.value->Nodes[0]);

  std::string generic, error;
  ASSERT_TRUE(eng::nrbf::DumpBytes(bytes, generic, error)) << error;
  EXPECT_EQ(generic, written.out);

  fs::path again = WorkDir() / "net-again.bin";
  WriteFile(again, eng::nrbf::Serialize(*loaded.value));
  Output r = MonoDump(again);
  ASSERT_EQ(r.status, 0) << r.out;
  EXPECT_EQ(r.out, written.out);
}

TEST(NrbfMonoTest, DumpProgramPrintsTheGraphAndFailsOnABadFile) {
  REQUIRE_MONO();
  fs::path file = WorkDir() / "net-dump.bin";
  Output written = Capture(std::string(KINGDOM_MONO_PATH) + " " + Exe() + " write " + file.string());
  ASSERT_EQ(written.status, 0) << written.out;
  Output dumped = Capture(std::string(KINGDOM_NRBF_DUMP) + " " + file.string());
  EXPECT_EQ(dumped.status, 0);
  EXPECT_EQ(dumped.out, written.out);
  auto bytes = ReadFile(file);
  bytes.resize(bytes.size() / 2);
  fs::path bad = WorkDir() / "net-truncated.bin";
  WriteFile(bad, bytes);
  Output failed = Shell(std::string(KINGDOM_NRBF_DUMP) + " " + bad.string());
  EXPECT_NE(failed.status, 0);
  EXPECT_FALSE(failed.out.empty());
}
