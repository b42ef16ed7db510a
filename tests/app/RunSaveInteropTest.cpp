// A save written by the running game: `kingdom run --seconds 21` on an empty
// data folder writes "GameData" 10 s after the boot (5.5 s); .NET's formatter reads it with the
// C# mirror of the save records and its dump shows the new game.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/data/SpreadsheetContainer.h"
#include "core/save/GameData.h"
#include "core/save/file/DataManager.h"
#include "engine/serial/nrbf/Nrbf.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/testing/DotNetProgram.h"
#include "engine/testing/GameProgram.h"
#include "engine/testing/TestWorld.h"

namespace savefiletest {
namespace {

namespace fs = std::filesystem;
using eng::testing::CommandOutput;
using eng::testing::DotNetProgram;
using eng::testing::RunShell;

fs::path MainProgram() {
  return eng::testing::GameProgram();
}

// The save is checked in two ways. The .NET dump must equal the dump of the same file loaded by
// the C++ reader, which shows that both sides agree; fixed lines are then searched for, because
// two matching dumps could still hold wrong values.
TEST(RunSaveInterop, TheRunningGamesSaveIsReadByDotNetAndShowsTheNewGame) {
  const fs::path kingdom = MainProgram();
  ASSERT_TRUE(!kingdom.empty() && fs::exists(kingdom)) << "build the kingdom program first: " << kingdom;
  DotNetProgram program("run-save-interop",
                        {"tests/core/save/dotnet/SaveRecords.cs", "tests/core/save/dotnet/SaveInterop.cs",
                         "tests/engine/serial/nrbf/dotnet/CanonicalDump.cs"});
  ASSERT_TRUE(program.Available()) << DotNetProgram::kMissingTools;
  ASSERT_TRUE(program.Compiled()) << program.CompileLog();

  // The folder does not exist before the run, so the program has no save to load and must log its
  // first loading error, which is expected below.
  const fs::path data = program.Dir() / "data";
  // The status is the raw wait status, and it is 0 just when the command exited normally with code
  // 0.
  CommandOutput run = RunShell(kingdom.string() + " run --seconds 21 --data " + data.string(), true);
  ASSERT_EQ(run.status, 0) << run.out;
  EXPECT_NE(run.out.find("Game Data Loading Error First: "), std::string::npos) << run.out;
  ASSERT_TRUE(fs::exists(data / "GameData.yarv")) << run.out;
  EXPECT_TRUE(fs::exists(data / "Inventory.yarv"));

  CommandOutput dump = program.Run("dump", data / "GameData.yarv");
  ASSERT_EQ(dump.status, 0) << dump.out;
  const auto ours = Wrenfall::SaveLoadManager::DataManager(data).LoadData<GameData>("GameData");
  EXPECT_EQ(dump.out, eng::nrbf::DumpObject(*ours));
  // Floats are dumped as their IEEE 754 bits, so the comparison is exact. For 0x42F00000 the
  // exponent field is 133, giving 2^6, and the fraction gives 1.875: 64 * 1.875 = 120. The newline
  // ending each line keeps int 1 from matching int 10.
  for (const char* line : {
           "root.ActionLevelStage int 1\n", "root.KingCount int 1\n", "root.FakeLevelNumber int 1\n",
           "root.BalanceRatio float 0x3F800000\n",  // 1.0
           "root.boardData.currentDice int -100\n",
           "root.Time.TycoonEventRaiseTime float 0x42F00000\n",         // 120
           "root.Settings.FreeCameraMoveFactor float 0x3F000000\n",     // the rig's 0.5
           "root.Settings.FreeCameraSpeed float 0x3DCCCCCD\n",          // the follow camera's 0.1
           "root.Settings.TargetCameraFollowSpeed float 0x40800000\n",  // the preset's 4
           "root.Settings.TargetCameraLookSpeed float 0x41200000\n",    // the preset's 10
       }) {
    EXPECT_NE(dump.out.find(line), std::string::npos) << line;
  }

  // The map: the land page of the A/B group the run used, land 1 the player's
  // and the player's list holding it.
  const int group = eng::KeyValueStore(data / "prefs.json").GetInt("AB_Key", -1);
  // No group is passed to the run, so it is read back from the stored preferences, with -1
  // standing for a missing key. The group selects which tables are loaded below, and the wrong one
  // could compare the save with another page.
  ASSERT_GE(group, 0) << "the run stores its A/B group";
  eng::testing::TestWorld w;
  const auto tables =
      SpreadsheetContainer::LoadShipped(fs::path(KINGDOM_SOURCE_DIR) / "content" / "tables", group);
  ASSERT_NE(tables, nullptr);
  const auto& page = tables->Content().LandData;
  // Fixing the size first keeps the loop from passing on an empty or shortened page.
  ASSERT_EQ(page.size(), 88u);
  EXPECT_NE(dump.out.find("root.Map.LandList list 88\n"), std::string::npos);
  // Index i is used for both the table row and the saved list, so the lands must be saved in the
  // order of the page, not merely all be present.
  for (std::size_t i = 0; i < page.size(); ++i) {
    const std::string at = "root.Map.LandList[" + std::to_string(i) + "].";
    for (const std::string& line : {at + "LandID int " + std::to_string(page[i]->Id) + "\n",
                                    at + "Price int " + std::to_string(page[i]->Price) + "\n",
                                    at + "Level enum LandLevel " + std::to_string(page[i]->LandLevel) + "\n"})
      EXPECT_NE(dump.out.find(line), std::string::npos) << line;
  }
  // The ref line shows that the owned list points to the very object at LandList[0]. A copy with
  // equal values would not satisfy it, so shared references have to survive the save.
  for (const char* line :
       {"root.Map.LandList[0].Family enum KingdomFamily 0\n", "root.Map.OwnedLandList list 1\n",
        "root.Map.OwnedLandList[0] ref root.Map.LandList[0]\n"})
    EXPECT_NE(dump.out.find(line), std::string::npos) << line;
}

}  // namespace
}  // namespace savefiletest
