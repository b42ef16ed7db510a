/*
 * Finds a readable save or builds a new game, publishes it, and writes it again on a timer, on
 * pause and at quit. Reads go through one helper that turns an exception into a null record, so
 * the next source can be tried. Writes take whatever graph GlobalVariables::GameData holds at that
 * moment, not the one loaded earlier. A reset draws on the published settings, so it builds its
 * graph before publishing the replacement, and clears the preferences last.
 */
#include "core/save/SaveLoadController.h"

#include <exception>
#include <initializer_list>
#include <string>
#include <utility>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

namespace {

constexpr const char* kAbKey = "AB_Key";
constexpr const char* kTutorialListIndexKey = "TUTORIAL_LIST_INDEX";
constexpr int kControlGroupTutorialList = 0;

// The camera's own defaults, used (with an error) when a reference is not set.
constexpr float kDefaultMoveFactor = 0.5f;
constexpr float kDefaultFollowCameraSpeed = 0.1f;
constexpr float kDefaultTargetFollowSpeed = 4.0f;
constexpr float kDefaultTargetLookSpeed = 10.0f;

Vector3DataType ToData(const eng::Vec3& v) {
  return Vector3DataType(v.x, v.y, v.z);
}

// The nine camera values of a new game, in the order of the full GameData constructor.
struct CameraValues {
  float cameraMoveFactor = kDefaultMoveFactor;
  float moveFactor = kDefaultMoveFactor;
  Vector3DataType positionOffset;
  Vector3DataType angles;
  float speed = kDefaultFollowCameraSpeed;
  Vector3DataType targetPosOffset;
  Vector3DataType targetLookOffset;
  float targetFollowSpeed = kDefaultTargetFollowSpeed;
  float targetLookSpeed = kDefaultTargetLookSpeed;
};

// The settings' defaults, when they are all there (an older save may lack a vector).
bool FromSettingsDefaults(const SettingsData& s, CameraValues& out) {
  // All four pointers are checked before the first assignment, so a false result leaves out
  // untouched and the caller can fill it from the scene without mixing two sources.
  if (!s.FreeCameraPositionOffsetDefault || !s.FreeCameraAnglesDefault || !s.TargetCameraPosOffsetDefault ||
      !s.TargetCameraLookOffsetDefault)
    return false;
  out.cameraMoveFactor = s.FreeCameraMoveFactorDefault;
  out.moveFactor = s.FreeCameraMoveFactorDefault;
  out.positionOffset = *s.FreeCameraPositionOffsetDefault;
  out.angles = *s.FreeCameraAnglesDefault;
  out.speed = s.FreeCameraSpeedDefault;
  out.targetPosOffset = *s.TargetCameraPosOffsetDefault;
  out.targetLookOffset = *s.TargetCameraLookOffsetDefault;
  out.targetFollowSpeed = s.TargetCameraFollowSpeedDefault;
  out.targetLookSpeed = s.TargetCameraLookSpeedDefault;
  return true;
}

}  // namespace

void SaveLoadController::OnCreate() {
  Singleton<SaveLoadController>::OnCreate();
  if (IsDuplicate()) {
    Owner().SetActive(false);
    return;
  }
  if (eng::Prefs::HasKey(kAbKey)) {
    // A reference, so the make_shared below stores the new config in the global itself and not in
    // a local copy.
    auto& config = GlobalVariables::RemoteConfig.Get();
    // Started without the boot scene: keep the stored group for the content tables.
    if (!config) config = std::make_shared<::RemoteConfig>();
    config->DefaultControlGroup = eng::Prefs::GetInt(kAbKey);
  }
}

void SaveLoadController::OnStart() {
  if (IsDuplicate()) return;
  if (*forcedResetGameProgress) {
    // Once: a later start of the game scene in this process keeps the game.
    forcedResetGameProgress = false;
    ResetAllProgress();
  }
  // Comes after the reset, whose DeleteAll would erase the entry, and is repeated at each start
  // while the flag stays set.
  if (*forcedEconomyChangeDetected) eng::Prefs::SetInt(kAbKey, *forcedEconomyChangeIndex);
  _gameData = LoadGameData();
  // Done here and not in LoadGameData, so it covers a loaded record and a new game alike.
  if (!_gameData->progressData) _gameData->progressData = std::make_shared<GameProgressData>();
  if (corePluginList && corePluginList->IsEnabled("Tutorial"))
    eng::Prefs::SetInt(kTutorialListIndexKey, kControlGroupTutorialList);
  // Set before the event is raised, so that a listener finds the loaded graph in the global. The
  // routine started in between waits before its first save.
  GlobalVariables::GameData = _gameData;
  StartRoutine(PeriodicSave());
  OnGameDataLoaded->Raise();
}

void SaveLoadController::OnAppPause(bool paused) {
  if (paused) SaveGameData();
}

void SaveLoadController::OnAppQuit() {
  Singleton<SaveLoadController>::OnAppQuit();
  SaveGameData();
}

// With the constants 10 and 30 the saves fall at about 10, 40 and 70 seconds, and so on. The loop
// has no exit of its own, and each round picks up the graph published at that time.
eng::Routine SaveLoadController::PeriodicSave() {
  co_await eng::WaitSeconds(kFirstSaveDelay);
  for (;;) {
    SaveBoth();
    co_await eng::WaitSeconds(kSaveInterval);
  }
}

void SaveLoadController::SaveGameData() {
  _gameData = GlobalVariables::GameData.Get();
  if (_gameData) Write(*_gameData, {kMainFile});
}

void SaveLoadController::SaveBackUpData() {
  const auto& game = GlobalVariables::GameData.Get();
  if (SaveSecondData && game) Write(*game, {kBackupFile});
}

void SaveLoadController::SaveBoth() {
  _gameData = GlobalVariables::GameData.Get();
  if (!_gameData) return;
  if (SaveSecondData) {
    Write(*_gameData, {kMainFile, kBackupFile});
  } else {
    Write(*_gameData, {kMainFile});
  }
}

void SaveLoadController::Write(const GameData& game, std::initializer_list<std::string_view> fileNames) {
  // Captures nothing, so the copy held by the background callback stays valid after Write has
  // returned; the context object is passed in with each message.
  auto logFailure = [](const std::string& what, const eng::Object* context) {
    eng::Log::Error(
        "Game Data Saving Error: " + what + ". The game in memory is kept; the next save tries again.",
        context);
  };
  eng::BackgroundWriter::Bytes bytes;
  try {
    // Serialized before Write returns, so a change made to the game afterwards waits for the next
    // save. If this throws, nothing is queued and the files on disk stay as they are.
    bytes = Facade.Bytes(game);
  } catch (const std::exception& e) {
    logFailure(e.what(), this);
    return;
  }
  // The files are written in this order from the same bytes; a failure is
  // logged on the frame thread, when the controller may be gone.
  for (std::string_view fileName : fileNames) {
    Facade.SaveBytesInBackground(
        bytes, fileName,
        [logFailure, self = eng::Ref<SaveLoadController>(this)](
            const Wrenfall::SaveLoadManager::SaveFileError& e) { logFailure(e.what(), self.Get()); });
  }
}

std::shared_ptr<GameData> SaveLoadController::ReadMigrated(std::string_view fileName) {
  std::shared_ptr<GameData> record = Facade.Load<GameData>(fileName);
  // Migration is part of the read: if it throws, LoadGameData treats the file as unreadable and
  // goes on to the next source.
  record->CheckNewFields();
  return record;
}

void SaveLoadController::KeepUnreadableAside(std::string_view fileName, bool backupUsed) {
  // A file that does not exist has nothing to keep, so a first launch passes here without a
  // report.
  if (!Facade.Exists(fileName)) return;
  const auto aside = Facade.KeepAside(fileName);
  const std::string text = "The save \"" + std::string(fileName) + "\" could not be read and " +
                           (backupUsed ? "the backup is used" : "a new game starts") + "; " +
                           (aside ? "the unreadable file was kept as \"" + aside->string() + "\""
                                  : std::string("the unreadable file could not be moved aside"));
  // With the backup the player's game goes on; only a new game loses it.
  if (backupUsed)
    eng::Log::Warning(text, this);
  else
    eng::Log::Error(text, this);
}

std::shared_ptr<GameData> SaveLoadController::LoadGameData() {
  std::shared_ptr<GameData> record;
  // Runs one read; a failure is logged with the stage's prefix.
  auto attempt = [&record](const char* prefix, auto&& read) {
    try {
      record = read();
      return true;
    } catch (const std::exception& e) {
      record = nullptr;
      eng::Log::Warning(std::string(prefix) + e.what());
      return false;
    }
  };
  constexpr const char* kFirst = "Game Data Loading Error First: ";
  constexpr const char* kSecond = "Game Data Loading Error Second: ";

  // A developer record or slot, in place of the main file; when it fails the
  // main file is still read, so the next save does not replace the player's
  // game with a new one.
  if (auto forced = GlobalVariables::ForcedGameData.Get()) {
    // Cleared before the attempt, so the record is used at most once even if its migration throws;
    // forced keeps it alive meanwhile.
    GlobalVariables::ForcedGameData = nullptr;
    attempt(kFirst, [&] {
      forced->CheckNewFields();
      return forced;
    });
  } else if (const std::string slot = *GlobalVariables::SavedGameData; !slot.empty()) {
    // The slot name is cleared only after a good read; a failing one stays set and is tried again
    // at the next load.
    if (attempt(kFirst, [&] { return ReadMigrated(slot); })) GlobalVariables::SavedGameData = std::string();
  }
  // Stays false when a developer record or slot was used: the main file was not tried then, so it
  // is not moved aside.
  bool mainFailed = false;
  if (!record) mainFailed = !attempt(kFirst, [&] { return ReadMigrated(kMainFile); });
  bool backupFailed = false;
  if (!record && SaveSecondData) backupFailed = !attempt(kSecond, [&] { return ReadMigrated(kBackupFile); });

  // The next save replaces an unreadable main file (with the backup's game or
  // a new one): keep what the player had aside first.
  if (mainFailed) KeepUnreadableAside(kMainFile, record != nullptr);
  // Example with backups on: an unreadable main file and a good backup give one warning and the
  // backup's game; two unreadable files give two errors and a new game. A backup that supplies the
  // record is left in place.
  if (!record) {
    if (backupFailed) KeepUnreadableAside(kBackupFile, false);
    return CreateInitialGameData(false);
  }
  _gameData = record;
  if (!record->boardData) record->boardData = std::make_shared<DiceBoardData>();
  if (!record->purchaseOfferData) record->purchaseOfferData = std::make_shared<IAPOfferData>();
  if (!record->newbieOfferData) record->newbieOfferData = std::make_shared<IAPOfferData>();
  return record;
}

std::shared_ptr<GameData> SaveLoadController::CreateInitialGameData(bool isReset) {
  CameraValues v;
  const auto& published = GlobalVariables::GameData.Get();
  bool fromSettings = false;
  if (isReset && published && published->Settings) {
    fromSettings = FromSettingsDefaults(*published->Settings, v);
    if (!fromSettings)
      eng::Log::Warning("The saved camera defaults are incomplete; the reset takes the scene's camera values",
                        this);
  }
  // Also the way out for a reset with incomplete defaults. The three sources are independent: a
  // missing rig leaves both move factors at 0.5, but the follow camera is still read. Each cast
  // gives null for an unset reference and for an object of the wrong kind, so both reach the error
  // branch.
  if (!fromSettings) {
    if (const auto* rig = dynamic_cast<const IFreeCameraRig*>(FreeCameraParentController.Get())) {
      v.cameraMoveFactor = rig->MoveFactor();
      v.moveFactor = rig->MoveFactor();
    } else {
      eng::Log::Error("A new game needs the camera rig (FreeCameraParentController); its defaults are used",
                      this);
    }
    if (const auto* follow = dynamic_cast<const IFreeCameraFollow*>(FreeCameraCameraFollow.Get())) {
      v.positionOffset = ToData(follow->PositionOffset());
      v.angles = ToData(follow->Angles());
      v.speed = follow->Speed();
    } else {
      eng::Log::Error(
          "A new game needs the rig's follow camera (FreeCameraCameraFollow); its defaults are used", this);
    }
    if (const auto* target = dynamic_cast<const ITargetCameraState*>(TargetCameraRunningState.get())) {
      v.targetPosOffset = ToData(target->PosOffset());
      v.targetLookOffset = ToData(target->LookOffset());
      v.targetFollowSpeed = target->FollowSpeed();
      v.targetLookSpeed = target->LookSpeed();
    } else {
      eng::Log::Error(
          "A new game needs the target camera's follow preset (TargetCameraRunningState); its defaults are "
          "used",
          this);
    }
  }
  return std::make_shared<GameData>(v.cameraMoveFactor, v.moveFactor, v.positionOffset, v.angles, v.speed,
                                    v.targetPosOffset, v.targetLookOffset, v.targetFollowSpeed,
                                    v.targetLookSpeed);
}

void SaveLoadController::ResetAllProgress() {
  // Built first, because it reads the camera defaults from the graph that the next line replaces.
  // SaveBoth writes the published graph, so publishing has to come before it.
  std::shared_ptr<GameData> fresh = CreateInitialGameData(true);
  GlobalVariables::GameData = fresh;
  _gameData = fresh;
  SaveBoth();
  // Takes AB_Key and TUTORIAL_LIST_INDEX with it; when the reset runs in OnStart, the steps after
  // it can set them again.
  eng::Prefs::DeleteAll();
}
