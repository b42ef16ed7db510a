// The file layer under the save controller: one graph per file, whole-file
// replacement through a temporary file, the reader's failures.
#include "core/save/file/DataManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/save/DataManagerFacadeAdapter.h"
#include "engine/storage/Files.h"
#include "tests/core/save/SaveFileTestSupport.h"

namespace savefiletest {
namespace {

using Wrenfall::SaveLoadManager::SaveFileError;

TEST_F(SaveFileTest, FilesAreNamedAfterTheDataFolderAndExtension) {
  DataManagerFacadeAdapter adapter;
  // Callers pass a bare name. The data folder and the .yarv extension are added below them, for
  // saving, loading and existence checks alike.
  adapter.Save(*MarkedGame(2), "GameData");
  EXPECT_TRUE(std::filesystem::exists(w.DataDir() / "GameData.yarv"));
  EXPECT_EQ(adapter.Load<GameData>("GameData")->LevelNumber, 2);
  EXPECT_TRUE(adapter.Exists("GameData"));
  EXPECT_FALSE(adapter.Exists("GameDataBackup"));
}

TEST_F(SaveFileTest, ReadFailuresThrowWithAMessageNamingTheFile) {
  struct Case {
    const char* name;
    std::vector<std::uint8_t> bytes;  // empty: no file
    const char* message;
  };
  const Case cases[] = {
      {"missing", {}, "Could not find file"},
      {"empty", {0}, "Cannot read"},
      {"garbage", {0x00, 0x01, 0x00, 0x00, 0x00, 0xFF, 0xFF}, "Cannot read"},
  };
  for (const auto& c : cases) {
    // The "missing" case has no bytes, so no file is written and the load meets an absent one.
    if (!c.bytes.empty()) WriteBytes(PathOf(c.name), c.bytes);
    try {
      Files().LoadData<GameData>(c.name);
      // Reached only when the load did not throw. It records a failure without ending the loop, so
      // the remaining cases still run.
      ADD_FAILURE() << c.name << " loaded";
    } catch (const SaveFileError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos) << e.what();
      EXPECT_NE(std::string(e.what()).find(std::string(c.name) + ".yarv"), std::string::npos) << e.what();
    }
  }
}

TEST_F(SaveFileTest, AnInterruptedWriteLeavesTheOldFileWhole) {
  Store(*MarkedGame(1), "GameData");
  // Cuts the write off after 100 bytes. The new data goes to a temporary file first, so GameData
  // must still hold level 1.
  eng::Files::SimulateCrashAfterBytes(100);
  EXPECT_THROW(Store(*MarkedGame(2), "GameData"), SaveFileError);
  EXPECT_EQ(Saved("GameData")->LevelNumber, 1);
  // A later save succeeds: the simulated crash is spent, and what the broken write left behind
  // does not block it.
  Store(*MarkedGame(3), "GameData");
  EXPECT_EQ(Saved("GameData")->LevelNumber, 3);
}

TEST_F(SaveFileTest, KeepAsideFindsAFreeName) {
  const auto files = Files();
  EXPECT_FALSE(files.KeepAside("GameData"));  // nothing to move
  for (int i = 0; i < 3; ++i) {
    // Each round damages a new file while the earlier copies stay, so the names run .corrupt,
    // .corrupt.1, .corrupt.2.
    Corrupt("GameData");
    auto aside = files.KeepAside("GameData");
    ASSERT_TRUE(aside);
    EXPECT_EQ(aside->filename().string(),
              i == 0 ? std::string("GameData.yarv.corrupt") : "GameData.yarv.corrupt." + std::to_string(i));
  }
  // The file is moved rather than copied, so its own name is free again.
  EXPECT_FALSE(Exists("GameData"));
}

}  // namespace
}  // namespace savefiletest
