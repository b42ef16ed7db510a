// The background writer: the newest bytes of a file win while it waits, every
// write is the atomic replace, a failure is logged only when the frame thread
// takes the reports, and nothing queued is lost when the writer or the engine
// goes away.
#include "engine/storage/BackgroundWriter.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/testing/TestWorld.h"

namespace {

namespace fs = std::filesystem;
using eng::BackgroundWriter;

// Copies the text into a shared, immutable buffer. The write may still be waiting in the queue
// when the caller's string is gone, so the bytes need an owner of their own.
BackgroundWriter::Bytes BytesOf(const std::string& text) {
  return std::make_shared<const std::vector<std::uint8_t>>(text.begin(), text.end());
}

std::string Text(const fs::path& file) {
  return eng::Files::ReadAll(file).value_or("<missing>");
}

class BackgroundWriterTest : public ::testing::Test {
 protected:
  eng::testing::TestWorld w;
  fs::path Path(const std::string& name) const { return w.DataDir() / name; }
};

TEST_F(BackgroundWriterTest, AWaitingFileTakesTheNewestBytesAndKeepsItsPlace) {
  BackgroundWriter writer;
  // Holding the queue makes the test independent of timing. Without it the writer could finish
  // "first" before "newest" arrives, and the pending count would vary.
  writer.Hold(true);
  writer.Write(Path("GameData.yarv"), BytesOf("first"));
  writer.Write(Path("GameDataBackup.yarv"), BytesOf("backup"));
  writer.Write(Path("GameData.yarv"), BytesOf("newest"));
  // Three writes leave two entries, because "newest" replaced the bytes of the waiting "first" for
  // the same path.
  EXPECT_EQ(writer.Pending(), 2u);
  EXPECT_FALSE(fs::exists(Path("GameData.yarv")));
  // The hold is still on here: Flush writes the held entries anyway and returns with nothing
  // pending.
  writer.Flush();
  EXPECT_EQ(writer.Pending(), 0u);
  EXPECT_EQ(Text(Path("GameData.yarv")), "newest");
  EXPECT_EQ(Text(Path("GameDataBackup.yarv")), "backup");
  EXPECT_FALSE(fs::exists(eng::Files::TempPathFor(Path("GameData.yarv"))));
}

TEST_F(BackgroundWriterTest, AFailureIsReportedOnlyWhenTheFrameThreadDelivers) {
  BackgroundWriter writer;
  // A regular file now has the name that the next write needs for its parent folder, so creating
  // that folder must fail.
  ASSERT_TRUE(eng::Files::WriteAtomic(Path("occupied"), std::string("a file, not a folder")));
  std::vector<std::string> failures;
  writer.Write(Path("occupied") / "GameData.yarv", BytesOf("x"),
               [&](const std::string& error) { failures.push_back(error); });
  writer.Write(Path("GameData.yarv"), BytesOf("fine"),
               [&](const std::string& error) { failures.push_back(error); });
  writer.Flush();
  // The work is finished, but the failure is only stored. Neither the callback nor the log sees it
  // until Deliver runs on this thread.
  EXPECT_TRUE(failures.empty());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0);
  writer.Deliver();
  // Two writes give one report: a successful write does not call its callback, and the failed one
  // did not stop the write queued after it.
  ASSERT_EQ(failures.size(), 1u);
  EXPECT_NE(failures[0].find("occupied"), std::string::npos) << failures[0];
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "Files: cannot create the folder"), 1) << w.Logs().Dump();
  EXPECT_EQ(Text(Path("GameData.yarv")), "fine");
  writer.Deliver();  // each report once
  EXPECT_EQ(failures.size(), 1u);
}

TEST_F(BackgroundWriterTest, ASimulatedCrashLeavesTheOldFileAndIsReportedWithoutText) {
  BackgroundWriter writer;
  ASSERT_TRUE(eng::Files::WriteAtomic(Path("GameData.yarv"), std::string("old")));
  int failures = 0;
  // The limit of 2 bytes cuts the 12 bytes of "new contents" short in the temporary file, so the
  // replace never happens and "old" stays.
  eng::Files::SimulateCrashAfterBytes(2);
  writer.Write(Path("GameData.yarv"), BytesOf("new contents"), [&](const std::string&) { ++failures; });
  writer.Flush();
  writer.Deliver();
  EXPECT_EQ(failures, 1);
  // The callback counts this failure, but unlike the folder failure it puts no error in the log.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0);
  EXPECT_EQ(Text(Path("GameData.yarv")), "old");
}

TEST_F(BackgroundWriterTest, DestroyingTheWriterFinishesWhatWasQueued) {
  {
    // The inner scope destroys the writer before the files are read. Its destructor has to write
    // both entries although the hold was never released.
    BackgroundWriter writer;
    writer.Hold(true);
    writer.Write(Path("a.yarv"), BytesOf("a"));
    writer.Write(Path("b.yarv"), BytesOf("b"));
  }
  EXPECT_EQ(Text(Path("a.yarv")), "a");
  EXPECT_EQ(Text(Path("b.yarv")), "b");
}

TEST_F(BackgroundWriterTest, QuittingTheEngineWaitsForItsWritesAndLogsTheirFailures) {
  // With waiting turned off, frames can pass while writes are held, which the missing file after
  // two frames confirms.
  w.Engine().SetWaitForWrites(false);
  w.Engine().Writes().Hold(true);
  ASSERT_TRUE(eng::Files::WriteAtomic(Path("occupied"), std::string("a file")));
  w.Engine().Writes().Write(Path("GameData.yarv"), BytesOf("saved at quit"));
  w.Engine().Writes().Write(Path("occupied") / "x.yarv", BytesOf("x"));
  w.Frames(2);
  EXPECT_FALSE(fs::exists(Path("GameData.yarv")));
  // Quit must write the held queue and also deliver its reports: the failed write has no callback,
  // so the log is the only place where it shows.
  w.Engine().Quit();
  EXPECT_EQ(Text(Path("GameData.yarv")), "saved at quit");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "Files: cannot create the folder"), 1);
}

}  // namespace
