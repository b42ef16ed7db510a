// The save controller in a running game scene: the load sequence with its
// warnings, publishing, the periodic save, pause and quit, the progress reset
// and the faults it guards against (partly written files, unreadable saves that
// a new game would replace, failed developer slots).
#include "core/save/SaveLoadController.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "core/inventory/CorePluginInfoConfig.h"
#include "core/state/RemoteConfig.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/time/FrameClock.h"
#include "tests/core/save/SaveFileTestSupport.h"
#include "tests/core/save/SaveGraphs.h"

namespace savefiletest {
namespace {

using eng::LogLevel;
namespace fs = std::filesystem;

// These prefixes tell the load attempts apart in the log. The first belongs to the main file or a
// chosen developer slot, and the second appears when the backup is tried and fails too.
constexpr const char* kFirst = "Game Data Loading Error First: ";
constexpr const char* kSecond = "Game Data Loading Error Second: ";

// With an empty data directory both reads fail, yet this is a normal first start, so the test
// accepts two warnings and no error. It then follows the save timer through its first two runs.
TEST_F(SaveFileTest, FirstStartWarnsTwiceStartsANewGameAndSavesAfterTenSecondsThenEveryThirty) {
  SaveLoadController& c = Start(true);
  EXPECT_EQ(Warnings(kFirst), 1);
  EXPECT_EQ(Warnings(kSecond), 1);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, "Could not find file"));
  EXPECT_EQ(Errors(), 0) << w.Logs().Dump();
  auto game = GlobalVariables::GameData.Get();
  ASSERT_TRUE(game);
  // The controller and the global must hold the same object; with two copies, play would change
  // one and the other could be saved.
  EXPECT_EQ(c._gameData, game);
  EXPECT_EQ(game->ActionLevelStage, 1);
  ASSERT_TRUE(game->progressData && game->boardData);
  // Camera values of the new game come from the scene's camera.
  const SettingsData& s = *game->Settings;
  EXPECT_FLOAT_EQ(s.FreeCameraCameraMoveFactor, 0.75f);
  EXPECT_FLOAT_EQ(s.FreeCameraMoveFactorDefault, 0.75f);
  EXPECT_FLOAT_EQ(s.FreeCameraPositionOffset->Z, 3);
  EXPECT_FLOAT_EQ(s.FreeCameraAngles->Y, 45);
  EXPECT_FLOAT_EQ(s.FreeCameraSpeed, 0.2f);
  EXPECT_FLOAT_EQ(s.TargetCameraPosOffset->X, 4);
  EXPECT_FLOAT_EQ(s.TargetCameraLookOffsetDefault->Z, 9);
  EXPECT_FLOAT_EQ(s.TargetCameraFollowSpeed, 3);
  EXPECT_FLOAT_EQ(s.TargetCameraLookSpeed, 11);

  // Nothing is written before 10 s of game time.
  w.Seconds(9.9);
  EXPECT_FALSE(Exists("GameData"));
  EXPECT_FALSE(Exists("GameDataBackup"));
  // This brings the total to 10.1 s, just past the first save.
  w.Seconds(0.2);
  EXPECT_TRUE(Exists("GameData"));
  EXPECT_TRUE(Exists("GameDataBackup"));
  EXPECT_EQ(Saved("GameData")->ActionLevelStage, 1);

  // Then every 30 s: a change shows in both files only after the interval.
  game->ActionCount = 42;
  // The total is now 39.9 s, while the second save is due at about 40 s, so the file still has the
  // 0 from the first one. The next step reaches 40.2 s.
  w.Seconds(29.8);
  EXPECT_EQ(Saved("GameData")->ActionCount, 0);
  w.Seconds(0.3);
  EXPECT_EQ(Saved("GameData")->ActionCount, 42);
  EXPECT_EQ(Saved("GameDataBackup")->ActionCount, 42);
}

TEST_F(SaveFileTest, PeriodicSaveRunsOnScaledGameTime) {
  Start(false);
  w.Engine().Clock().SetTimeScale(0.5f);
  w.Seconds(19.8);  // 9.9 s of game time
  EXPECT_FALSE(Exists("GameData"));
  // Real time is now 20.3 s, which at half speed is 10.15 s of game time.
  w.Seconds(0.5);
  EXPECT_TRUE(Exists("GameData"));
}

TEST_F(SaveFileTest, OnGameDataLoadedIsRaisedOnceAfterPublishing) {
  int raised = 0;
  bool published = false;
  // The handler is added before Start because the event is raised during the start frame. It also
  // records whether the game could already be read from the global at that moment.
  SaveLoadController::OnGameDataLoaded->Add([&] {
    ++raised;
    published = GlobalVariables::GameData.Get() != nullptr;
  });
  Start(false);
  // Two periodic saves, at about 10 and 40 s, fall within this time, so the count also shows that
  // saving does not raise the event.
  w.Seconds(45);
  EXPECT_EQ(raised, 1);
  EXPECT_TRUE(published);
}

TEST_F(SaveFileTest, CorruptMainBesideAGoodBackupUsesTheBackupAndRewritesTheMain) {
  Corrupt("GameData");
  // The bytes are read before the start because loading moves this file to another name.
  const auto corruptBytes = ReadBytes(PathOf("GameData"));
  Store(*MarkedGame(5), "GameDataBackup");
  Start(true);
  EXPECT_EQ(Warnings(kFirst), 1);
  EXPECT_EQ(Warnings(kSecond), 0);
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 5);
  // The unreadable main file is kept before the backup's game replaces it; the
  // player's game goes on, so that is a warning, not an error.
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, "the backup is used")) << w.Logs().Dump();
  EXPECT_EQ(Errors(), 0);
  EXPECT_EQ(ReadBytes(w.DataDir() / "GameData.yarv.corrupt"), corruptBytes);
  // Loading from the backup is followed by the ordinary periodic save, which puts the backup's
  // game under the main name.
  w.Seconds(10.1);
  EXPECT_EQ(Saved("GameData")->LevelNumber, 5);
}

TEST_F(SaveFileTest, CorruptMainWithBackupsOffStartsANewGameAndKeepsTheFileAside) {
  Corrupt("GameData");
  const auto corruptBytes = ReadBytes(PathOf("GameData"));
  // The good backup is here as a trap: level 5 after the start would mean it was read although
  // backups are off.
  Store(*MarkedGame(5), "GameDataBackup");
  Start(false);
  EXPECT_EQ(Warnings(kFirst), 1);
  EXPECT_EQ(Warnings(kSecond), 0);
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 0);  // a new game, the backup is not read
  // The unreadable save is kept, not replaced by the new game.
  EXPECT_TRUE(w.Logs().Has(LogLevel::Error, "GameData.yarv.corrupt"));
  EXPECT_EQ(ReadBytes(w.DataDir() / "GameData.yarv.corrupt"), corruptBytes);
  // The bad file was moved, not copied, so the main name stays free until the first periodic save.
  EXPECT_FALSE(Exists("GameData"));
  w.Seconds(10.1);
  EXPECT_EQ(Saved("GameData")->LevelNumber, 0);
  EXPECT_EQ(ReadBytes(w.DataDir() / "GameData.yarv.corrupt"), corruptBytes);
}

TEST_F(SaveFileTest, BothFilesUnreadableAreKeptAsideBeforeTheNewGameReplacesThem) {
  Corrupt("GameData");
  Corrupt("GameDataBackup");
  // An earlier corrupt copy is not overwritten either.
  WriteBytes(w.DataDir() / "GameData.yarv.corrupt", {1, 2, 3});
  Start(true);
  EXPECT_EQ(Warnings(kFirst), 1);
  EXPECT_EQ(Warnings(kSecond), 1);
  EXPECT_EQ(ReadBytes(w.DataDir() / "GameData.yarv.corrupt"), (std::vector<std::uint8_t>{1, 2, 3}));
  // Since the plain name is taken, the main file gets a numbered one. The backup has its own base
  // name and needs no number.
  EXPECT_TRUE(fs::exists(w.DataDir() / "GameData.yarv.corrupt.1"));
  EXPECT_TRUE(fs::exists(w.DataDir() / "GameDataBackup.yarv.corrupt"));
  // One error is logged for each file set aside. With no readable save left the player loses
  // progress, which is why these are errors, while the case with a good backup only warns.
  EXPECT_EQ(Errors("could not be read and a new game starts"), 2);
}

// The reader stops at the end of the graph and ignores what follows, so bytes left after a
// complete save do not make it unreadable. No warning at all means that the first attempt
// succeeded.
TEST_F(SaveFileTest, AValidGraphFollowedByJunkLoads) {
  auto bytes = eng::nrbf::Serialize(*MarkedGame(9));
  for (std::uint8_t b : {0xDE, 0xAD, 0xBE, 0xEF, 0x00, 0x0B}) bytes.push_back(b);
  WriteBytes(PathOf("GameData"), bytes);
  Start(true);
  EXPECT_EQ(Warnings("Game Data Loading Error"), 0) << w.Logs().Dump();
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 9);
}

TEST_F(SaveFileTest, ARootWithoutTheNewerSubRecordsGetsNewOnes) {
  auto g = MarkedGame(4);
  // A null stored in the file stands for a save made before these records existed. Loading must
  // fill each one, since later code would otherwise meet a null pointer.
  g->boardData = nullptr;
  g->purchaseOfferData = nullptr;
  g->newbieOfferData = nullptr;
  g->progressData = nullptr;
  Store(*g, "GameData");
  Start(false);
  auto loaded = GlobalVariables::GameData.Get();
  EXPECT_EQ(loaded->LevelNumber, 4);
  ASSERT_TRUE(loaded->boardData && loaded->purchaseOfferData && loaded->newbieOfferData &&
              loaded->progressData);
  // The new board record has its own starting value of -100; a zero would mean that the record was
  // made without it.
  EXPECT_EQ(loaded->boardData->currentDice, -100);
  // Each offer needs a record of its own, or a change to one would show in the other.
  EXPECT_NE(loaded->purchaseOfferData, loaded->newbieOfferData);
}

TEST_F(SaveFileTest, TheLoadedRecordIsMigrated) {
  auto g = MarkedGame(2);
  // As an older version saved it: the calendar record did not have the field yet.
  g->Time->TycoonEventRaiseTime = 0;
  // The migration decides by this list of names, not by the value. Taking the name out is what
  // makes the 0 count as missing; with the name present it would be kept as a saved value.
  auto older = save::NewList<save::String>();
  for (const auto& name : *g->Time->CurrentFieldNames)
    if (name != "TycoonEventRaiseTime") older->push_back(name);
  g->Time->PreviousFieldNames = older;
  Store(*g, "GameData");
  Start(false);
  EXPECT_FLOAT_EQ(GlobalVariables::GameData.Get()->Time->TycoonEventRaiseTime, 120);
}

TEST_F(SaveFileTest, AFileOfAnotherRootClassIsAFailedRead) {
  // The file is well formed but its root is SettingsData. The reader has to check the root's
  // class, and the controller then treats the mismatch like any other failed read and starts a new
  // game.
  auto other = std::make_shared<SettingsData>();
  Files().SaveData(*other, "GameData");
  Start(false);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, std::string(kFirst) + "Cannot read")) << w.Logs().Dump();
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, "wrong root type"));
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 0);
}

TEST_F(SaveFileTest, PausingWritesTheMainFileAtOnceAndLeavesTheBackup) {
  Start(true);
  // The periodic save runs first so that both files exist, and the backup's bytes can be compared
  // before and after the pause.
  w.Seconds(10.1);
  const auto backupBefore = ReadBytes(PathOf("GameDataBackup"));
  GlobalVariables::GameData.Get()->ActionCount = 17;
  w.Engine().SetPaused(true);
  // No game time has passed since the change, so only the pause itself can have written the 17.
  EXPECT_EQ(Saved("GameData")->ActionCount, 17);
  EXPECT_EQ(ReadBytes(PathOf("GameDataBackup")), backupBefore);
  // Resuming writes nothing.
  GlobalVariables::GameData.Get()->ActionCount = 18;
  w.Engine().SetPaused(false);
  EXPECT_EQ(Saved("GameData")->ActionCount, 17);
}

TEST_F(SaveFileTest, QuittingWritesTheMainFile) {
  Start(false);
  GlobalVariables::GameData.Get()->ActionCount = 23;
  // The game ends well before the first periodic save at 10 s, so the 23 can reach the disk only
  // through the save made on quitting.
  w.Restart();
  EXPECT_EQ(Saved("GameData")->ActionCount, 23);
}

TEST_F(SaveFileTest, SavesStillQueuedAtQuitAreOnDiskOnceTheGameHasQuit) {
  Start(true);
  // The writes finish in the background, as in the game; held, none starts.
  w.Engine().SetWaitForWrites(false);
  w.Engine().Writes().Hold(true);
  GlobalVariables::GameData.Get()->ActionCount = 31;
  w.Seconds(10.1);
  // The one periodic save has queued two writes, main and backup. Neither file exists yet because
  // the queue is held.
  EXPECT_EQ(w.Engine().Writes().Pending(), 2u);
  EXPECT_FALSE(Exists("GameData"));
  EXPECT_FALSE(Exists("GameDataBackup"));
  // Quitting has to finish the waiting writes even though the queue is held, or the last save
  // would be lost with the process.
  w.Engine().Quit();
  // The periodic save's main and backup, from the same bytes; the quit save
  // replaced the waiting main file with the same game.
  EXPECT_EQ(Saved("GameDataBackup")->ActionCount, 31);
  EXPECT_EQ(ReadBytes(PathOf("GameData")), ReadBytes(PathOf("GameDataBackup")));
  EXPECT_EQ(Errors(), 0) << w.Logs().Dump();
}

TEST_F(SaveFileTest, NothingIsWrittenWhileNoGraphIsPublished) {
  SaveLoadController& c = Start(true);
  // The controller has loaded a game by now, but saving goes by the published one. With that null,
  // both calls return without a file and without an error.
  GlobalVariables::GameData = nullptr;
  c.SaveGameData();
  c.SaveBackUpData();
  EXPECT_FALSE(Exists("GameData"));
  EXPECT_FALSE(Exists("GameDataBackup"));
  EXPECT_EQ(Errors(), 0);
}

TEST_F(SaveFileTest, RoundTripKeepsSharedMembersOneObject) {
  Store(*savetest::PlayedGraph(), "GameData");
  GlobalVariables::GameData = nullptr;
  Start(true);
  auto check = [](const GameData& g) {
    const auto& member = g.Family->Nodes->at(1);
    EXPECT_EQ(g.Minister->Economy, member);
    EXPECT_EQ(g.Map->LandList->at(0)->LandOwner, member);
  };
  check(*GlobalVariables::GameData.Get());
  w.Seconds(10.1);
  // The first check saw a file stored by the test. After this restart the game is read from a file
  // the controller wrote itself, so sharing is proved for its own saves too.
  w.Restart();
  Start(true);
  EXPECT_EQ(Warnings("Game Data Loading Error"), 0);
  check(*GlobalVariables::GameData.Get());
}

TEST_F(SaveFileTest, AWriteFailureIsLoggedKeepsTheGraphAndLaterSavesGoOn) {
  Store(*MarkedGame(6), "GameData");
  Start(false);
  auto game = GlobalVariables::GameData.Get();
  game->ActionCount = 50;
  // The simulated crash hits a single write: the save at 10 s fails after 40 bytes and the one at
  // 40 s goes through.
  eng::Files::SimulateCrashAfterBytes(40);  // the write dies part way
  w.Seconds(10.1);
  EXPECT_EQ(Errors("Game Data Saving Error"), 1);
  // A failed save must not replace or drop the running game, or the next save would have nothing
  // to write.
  EXPECT_EQ(GlobalVariables::GameData.Get(), game);
  // The old file is whole.
  EXPECT_EQ(Saved("GameData")->ActionCount, 3);
  // The timer keeps going after the failure, and the second periodic save stores the 50 that the
  // first could not.
  w.Seconds(30);
  EXPECT_EQ(Saved("GameData")->ActionCount, 50);
}

TEST_F(SaveFileTest, AFailedDeveloperSlotFallsBackToTheMainFileAndStaysSet) {
  Store(*MarkedGame(8), "GameData");
  // No file exists for this slot. Its name must be set before Start, because the load during the
  // first frame chooses its file by it.
  GlobalVariables::SavedGameData = std::string("Slot3");
  Start(true);
  EXPECT_EQ(Warnings(kFirst), 1);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, "Slot3.yarv"));
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 8);
  // The name is cleared only after a slot has loaded, as the next test shows; after a failure it
  // stays.
  EXPECT_EQ(*GlobalVariables::SavedGameData, "Slot3");
  w.Seconds(10.1);
  EXPECT_EQ(Saved("GameData")->LevelNumber, 8);
}

TEST_F(SaveFileTest, DeveloperSlotAndPresetRecordAreLoadedAndCleared) {
  Store(*MarkedGame(8), "GameData");
  Store(*MarkedGame(11), "Slot1");
  GlobalVariables::SavedGameData = std::string("Slot1");
  Start(false);
  // Level 11 comes from the slot and 8 would come from the main file, so the slot takes precedence
  // when its name is set.
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 11);
  EXPECT_EQ(*GlobalVariables::SavedGameData, "");

  w.Restart();
  auto preset = MarkedGame(12);
  GlobalVariables::ForcedGameData = preset;
  Start(false);
  // The preset is used as the very object that was handed over, not a copy, and the pointer to it
  // is then cleared so that it serves one start only.
  EXPECT_EQ(GlobalVariables::GameData.Get(), preset);
  EXPECT_EQ(GlobalVariables::ForcedGameData.Get(), nullptr);
  EXPECT_EQ(Warnings("Game Data Loading Error"), 0);
}

TEST_F(SaveFileTest, CreationStepCopiesTheAbGroupIntoTheRemoteDefaults) {
  // The key has to be stored before Start, since the controller copies it during its creation
  // step.
  eng::Prefs::SetInt("AB_Key", 2);
  Start(false);
  ASSERT_TRUE(GlobalVariables::RemoteConfig.Get());
  EXPECT_EQ(GlobalVariables::RemoteConfig.Get()->DefaultControlGroup, 2);
}

TEST_F(SaveFileTest, ResetAllProgressDeletesEveryKeyValueEntry) {
  SaveLoadController& c = Start(true);
  eng::Prefs::SetInt("AB_Key", 1);
  // A reset removes the language choice as well, not just entries that belong to the game's
  // progress.
  eng::Prefs::SetString("LocalizationSave", "de");
  auto old = GlobalVariables::GameData.Get();
  old->ActionCount = 9;
  c.ResetAllProgress();
  EXPECT_FALSE(eng::Prefs::HasKey("AB_Key"));
  EXPECT_FALSE(eng::Prefs::HasKey("LocalizationSave"));
  EXPECT_NE(GlobalVariables::GameData.Get(), old);
  EXPECT_EQ(c._gameData, GlobalVariables::GameData.Get());
  // No time passes after the reset, so these files were written by the reset itself. Until they
  // are replaced, a restart would bring the old progress back.
  EXPECT_EQ(Saved("GameData")->ActionCount, 0);
  EXPECT_EQ(Saved("GameDataBackup")->ActionCount, 0);
}

TEST_F(SaveFileTest, ForcedResetWithAForcedEconomyWritesTheAbKeyBack) {
  Store(*MarkedGame(7), "GameData");
  eng::Prefs::SetInt("AB_Key", 0);
  eng::Prefs::SetInt("PrestigeLevel", 3);
  // These static flags are read while the controller starts, so they are set before the scene is
  // built.
  SaveLoadController::forcedResetGameProgress = true;
  SaveLoadController::forcedEconomyChangeDetected = true;
  SaveLoadController::forcedEconomyChangeIndex = 2;
  Start(false);
  EXPECT_FALSE(eng::Prefs::HasKey("PrestigeLevel"));
  // The reset deletes all keys, so this one has to be written after the deletion. The value 2 is
  // the forced index, 0 would be the old entry and the default of -1 would mean that the key is
  // gone.
  EXPECT_EQ(eng::Prefs::GetInt("AB_Key", -1), 2);
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 0);
  EXPECT_EQ(Saved("GameData")->LevelNumber, 0);
}

// The flag is static and outlives the scene. Unless the reset clears it, each later start of the
// scene in the same process would wipe the player's game again.
TEST_F(SaveFileTest, TheForcedResetRunsOnceAndALaterSceneStartKeepsTheGame) {
  Store(*MarkedGame(7), "GameData");
  SaveLoadController::forcedResetGameProgress = true;
  SaveLoadController& first = Start(true);
  EXPECT_FALSE(*SaveLoadController::forcedResetGameProgress);
  EXPECT_EQ(Saved("GameData")->LevelNumber, 0);

  // The player plays on; the game scene starts again in the same process.
  Store(*MarkedGame(9), "GameData");
  Store(*MarkedGame(9), "GameDataBackup");
  // The old controller has to be gone before the next one starts, because a controller that finds
  // another already in place destroys its own object. The unload therefore gets a frame to itself.
  w.Engine().Scenes().UnloadScene(first.Owner().OwnerScene());
  w.Frames(1);
  Start(true);
  EXPECT_EQ(GlobalVariables::GameData.Get()->LevelNumber, 9);
  EXPECT_EQ(Saved("GameData")->LevelNumber, 9);
  EXPECT_EQ(Saved("GameDataBackup")->LevelNumber, 9);
}

TEST_F(SaveFileTest, AResetKeepsTheCameraDefaultsOfTheOldGame) {
  SaveLoadController& c = Start(false);
  auto old = MarkedGame(3);  // camera defaults 1.5 / 2.5 ... differ from the scene's
  // Only the published game is exchanged. The reset takes the camera defaults from that game's
  // settings, so the 2.5 expected below cannot come from the scene's camera, which gives 0.75.
  GlobalVariables::GameData = old;
  c.ResetAllProgress();
  const SettingsData& s = *GlobalVariables::GameData.Get()->Settings;
  EXPECT_FLOAT_EQ(s.FreeCameraCameraMoveFactor, 2.5f);  // both from FreeCameraMoveFactorDefault
  EXPECT_FLOAT_EQ(s.FreeCameraMoveFactor, 2.5f);
  EXPECT_FLOAT_EQ(s.FreeCameraPositionOffset->X, 1);
  EXPECT_FLOAT_EQ(s.FreeCameraSpeed, 7);
  EXPECT_FLOAT_EQ(s.TargetCameraLookSpeed, 15);

  // Settings from an older save without the default vectors: the scene's values, no crash.
  old = MarkedGame(3);
  // One missing vector makes the reset give up the whole set of old defaults. The move factor
  // default of 2.5 is still there, yet the new game takes 0.75 from the scene and does not mix
  // both sources.
  old->Settings->FreeCameraAnglesDefault = nullptr;
  GlobalVariables::GameData = old;
  c.ResetAllProgress();
  EXPECT_FLOAT_EQ(GlobalVariables::GameData.Get()->Settings->FreeCameraMoveFactor, 0.75f);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, "camera defaults are incomplete"));
}

TEST_F(SaveFileTest, ANewGameWithoutCameraReferencesReportsAnErrorAndUsesTheCameraDefaults) {
  auto& scene = w.NewScene("GameScene");
  // Without options none of the three camera references is set, and each missing one is reported
  // by an error of its own.
  BuildSaveObjects(scene);
  w.Frames(1);
  EXPECT_EQ(Errors("A new game needs"), 3);
  const SettingsData& s = *GlobalVariables::GameData.Get()->Settings;
  // These fallback values differ from zero and from those of the fakes, so settings left unfilled
  // would be noticed.
  EXPECT_FLOAT_EQ(s.FreeCameraMoveFactor, 0.5f);
  EXPECT_FLOAT_EQ(s.FreeCameraSpeed, 0.1f);
  EXPECT_FLOAT_EQ(s.TargetCameraFollowSpeed, 4);
  EXPECT_FLOAT_EQ(s.TargetCameraLookSpeed, 10);
}

TEST_F(SaveFileTest, ASecondControllerDestroysItsOwnObject) {
  SaveLoadController& first = Build(false);
  auto& second = w.Engine().Scenes().ActiveScene().CreateObject("Second");
  // Both controllers exist before the first frame runs. The one built first becomes the instance,
  // and the second removes the object it sits on.
  second.AddComponent<SaveLoadController>();
  int raised = 0;
  SaveLoadController::OnGameDataLoaded->Add([&] { ++raised; });
  w.Frames(2);
  EXPECT_EQ(SaveLoadController::Instance(), &first);
  EXPECT_EQ(w.Find("Second"), nullptr);
  // One event in total shows that the second controller did not load a game before it was
  // destroyed.
  EXPECT_EQ(raised, 1);
}

TEST_F(SaveFileTest, AnEnabledTutorialPluginSetsTheTutorialList) {
  auto plugins = std::make_shared<Wrenfall::Plugins::Core::CorePluginInfoConfig>();
  plugins->CorePluginInfoList.push_back({"Tutorial", true, nullptr, {}});
  Build(false, plugins);
  w.Frames(1);
  // The expected index is 0, so the presence of the key is checked separately and the default
  // below is -1; a default of 0 would hide a missing entry.
  EXPECT_TRUE(eng::Prefs::HasKey("TUTORIAL_LIST_INDEX"));
  EXPECT_EQ(eng::Prefs::GetInt("TUTORIAL_LIST_INDEX", -1), 0);
}

}  // namespace
}  // namespace savefiletest
