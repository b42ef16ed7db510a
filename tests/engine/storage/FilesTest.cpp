/*
 * Runs eng::Files against real folders under the system's temporary directory: whole-file reads
 * and writes, replacement through a temporary file, deletion and listing. The fixture gives each
 * test its own folder path and removes the folder before and after the test. Failures are checked
 * through return values and captured log entries, since these calls report errors without
 * throwing.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "engine/core/ProcessStatic.h"
#include "engine/log/Log.h"

namespace {

namespace fs = std::filesystem;
using eng::Files;

class FilesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and the test name keep runs that happen at the same time out of each other's
    // folder. The folder is only named here, so the first write has to create it.
    dir_ = fs::temp_directory_path() / ("files-test-" + std::to_string(::getpid()) + "-" +
                                        ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir_);
  }
  void TearDown() override {
    fs::remove_all(dir_);
    eng::ProcessStatics::ResetAll();
  }
  fs::path dir_;
};

TEST_F(FilesTest, WritesAndReadsWholeFiles) {
  fs::path file = dir_ / "nested" / "GameData.yarv";
  EXPECT_FALSE(Files::Exists(file));
  EXPECT_FALSE(Files::ReadAll(file));
  // The explicit length of 6 keeps the embedded zero byte; built from the literal alone, the
  // string would end after "a".
  std::string bytes("a\0b\r\nc", 6);
  ASSERT_TRUE(Files::WriteAtomic(file, bytes));
  EXPECT_TRUE(Files::Exists(file));
  EXPECT_EQ(Files::ReadAll(file), bytes);
  std::vector<std::uint8_t> raw = {0, 1, 2, 255};
  ASSERT_TRUE(Files::WriteAtomic(file, std::span<const std::uint8_t>(raw)));
  EXPECT_EQ(Files::ReadAllBytes(file), raw);
  EXPECT_FALSE(Files::Exists(Files::TempPathFor(file)));
  EXPECT_TRUE(Files::Delete(file));
  EXPECT_FALSE(Files::Exists(file));
  EXPECT_TRUE(Files::Delete(file));  // already gone
}

TEST_F(FilesTest, CrashMidWriteLeavesTheOldFileWhole) {
  fs::path file = dir_ / "GameData.yarv";
  ASSERT_TRUE(Files::WriteAtomic(file, "old contents"));
  // Only 3 bytes reach the temporary file. The limit applies to one write, as the later write of
  // "new" succeeds without any reset.
  Files::SimulateCrashAfterBytes(3);
  EXPECT_FALSE(Files::WriteAtomic(file, "new contents that never fully land"));
  EXPECT_EQ(Files::ReadAll(file), "old contents");
  // The torn temporary file is not mistaken for data ...
  EXPECT_TRUE(Files::Exists(Files::TempPathFor(file)));
  EXPECT_EQ(Files::List(dir_), std::vector<fs::path>{file});
  // ... and the next write replaces it and succeeds.
  ASSERT_TRUE(Files::WriteAtomic(file, "new"));
  EXPECT_EQ(Files::ReadAll(file), "new");
  EXPECT_FALSE(Files::Exists(Files::TempPathFor(file)));
}

TEST_F(FilesTest, FailedWriteIsReportedNotThrown) {
  eng::LogCapture logs;
  // A folder at the target path lets the temporary file be written but makes the final replace
  // fail.
  fs::create_directories(dir_ / "target-is-a-folder");
  EXPECT_FALSE(Files::WriteAtomic(dir_ / "target-is-a-folder", "x"));
  EXPECT_TRUE(logs.Has(eng::LogLevel::Error, "cannot replace"));
  EXPECT_TRUE(fs::is_directory(dir_ / "target-is-a-folder"));
}

TEST_F(FilesTest, ListsFilesSortedAndFiltered) {
  Files::WriteAtomic(dir_ / "b.json", "{}");
  Files::WriteAtomic(dir_ / "a.json", "{}");
  Files::WriteAtomic(dir_ / "c.txt", "");
  // The folder's name matches the filter, so its absence from both lists shows that only files are
  // returned.
  fs::create_directories(dir_ / "sub.json");
  EXPECT_EQ(Files::List(dir_, ".json"), (std::vector<fs::path>{dir_ / "a.json", dir_ / "b.json"}));
  EXPECT_EQ(Files::List(dir_).size(), 3u);
  EXPECT_TRUE(Files::List(dir_ / "missing").empty());
}

}  // namespace
