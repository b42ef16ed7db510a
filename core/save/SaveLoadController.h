#pragma once
// The one component of the game scene that creates, loads, publishes and
// writes the saved game. Its creation step copies the A/B group ("AB_Key")
// into the remote defaults before the content tables pick their asset; its
// start step (which runs before every other start step that reads the save)
// loads the main save, falls back to the backup and otherwise starts a new
// game, publishes the graph in GlobalVariables::GameData, starts the periodic
// save (after 10 s, then every 30 s of game time) and raises OnGameDataLoaded.
// It also saves when the app is paused and at quit, and resets all progress.
//
// A save serializes the graph once and hands the bytes to the engine's
// background writer, which writes the main file, then the backup, off the
// frame thread; quitting waits for those writes.
//
// A write never loses the player's data: files are replaced through a
// temporary file, a failed write is logged as an error (on the frame thread)
// and leaves the graph in memory (the next save tries again), and an unreadable save that the next save
// would replace (with the backup's game or a new one) is first kept aside as
// "<name>.yarv.corrupt" (".corrupt.1", ... when taken).
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <string_view>

#include "core/inventory/CorePluginInfoConfig.h"
#include "core/save/DataManagerFacadeAdapter.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/res/Asset.h"
#include "engine/routine/Routine.h"

class GameData;

class SaveLoadController : public Singleton<SaveLoadController> {
 public:
  // The start step runs before the other start steps of the scene.
  static constexpr int ExecutionOrder = -1000;

  static constexpr std::string_view kMainFile = "GameData";
  static constexpr std::string_view kBackupFile = "GameDataBackup";
  static constexpr double kFirstSaveDelay = 10;
  static constexpr double kSaveInterval = 30;

  // What a new game reads of the camera; the camera rig, its follow camera
  // and the target camera's follow preset implement these.
  class IFreeCameraRig {
   public:
    virtual ~IFreeCameraRig() = default;
    virtual float MoveFactor() const = 0;
  };
  class IFreeCameraFollow {
   public:
    virtual ~IFreeCameraFollow() = default;
    virtual eng::Vec3 PositionOffset() const = 0;
    virtual eng::Vec3 Angles() const = 0;
    virtual float Speed() const = 0;
  };
  class ITargetCameraState {
   public:
    virtual ~ITargetCameraState() = default;
    virtual eng::Vec3 PosOffset() const = 0;
    virtual eng::Vec3 LookOffset() const = 0;
    virtual float FollowSpeed() const = 0;
    virtual float LookSpeed() const = 0;
  };

  // The registered instance, or null (no scene search, no message).
  static SaveLoadController* Instance() { return RegisteredInstance(); }

  // Scene settings.
  bool SaveSecondData = false;                                 // the backup file is written and used
  eng::Ref<eng::Component> FreeCameraParentController;         // an IFreeCameraRig
  eng::Ref<eng::Component> FreeCameraCameraFollow;             // an IFreeCameraFollow
  std::shared_ptr<const eng::Asset> TargetCameraRunningState;  // an ITargetCameraState
  std::shared_ptr<const Wrenfall::Plugins::Core::CorePluginInfoConfig> corePluginList;

  // Raised once per scene start, after the graph is published and the
  // periodic save has started. Listeners subscribe in their creation step.
  static inline eng::ProcessStatic<eng::Event<>> OnGameDataLoaded{};

  DataManagerFacadeAdapter Facade;
  // The graph last loaded, created or saved.
  std::shared_ptr<GameData> _gameData;

  // Set by the boot scene's developer controls. The economy choice stays set
  // for the process; the progress reset clears itself once it has run.
  static inline eng::ProcessStatic<std::int32_t> forcedEconomyChangeIndex{0};
  static inline eng::ProcessStatic<bool> forcedResetGameProgress{false};
  static inline eng::ProcessStatic<bool> forcedEconomyChangeDetected{false};

  // Remembers the published graph and writes it to "GameData" (nothing while
  // none is published).
  void SaveGameData();
  // With backups on, writes the published graph to "GameDataBackup".
  void SaveBackUpData();
  // The developer record or slot, else "GameData" (a failed slot falls back to
  // it), else (with backups on) "GameDataBackup", each migrated; else a new
  // game. No read failure reaches the caller.
  //
  // Loading a save, the whole route. For each file tried, ReadMigrated asks
  // the adapter (DataManagerFacadeAdapter), which forwards to the file layer's
  // Wrenfall.SaveLoadManager.DataManagerFacade and its DataManager: they read
  // "<data folder>/<name>.yarv" whole and hand the bytes to the save codec
  // (eng::nrbf::Deserialize<GameData>, engine/serial/nrbf/Nrbf.h). The codec
  // checks the stream into a generic graph, then binds it to the records by
  // the field tables declared beside each record (a field the file lacks stays
  // zero, one the record no longer has is ignored); a bad stream or root type
  // throws, and no half-read graph is returned. The root's CheckNewFields then
  // gives every record the defaults of fields added since the file was
  // written (BaseData.h). Missing sub-records are recreated here, and OnStart
  // publishes the graph in GlobalVariables::GameData and raises OnGameDataLoaded.
  std::shared_ptr<GameData> LoadGameData();
  // A new game's graph; with isReset and a published graph that has settings,
  // the camera values come from those settings' defaults, otherwise from the
  // scene's camera. Nothing is written.
  std::shared_ptr<GameData> CreateInitialGameData(bool isReset);
  // A new graph (isReset) published and written to both files, then every
  // entry of the engine's key-value store deleted.
  void ResetAllProgress();

  void OnCreate() override;
  void OnStart() override;
  void OnAppPause(bool paused) override;
  void OnAppQuit() override;

 private:
  eng::Routine PeriodicSave();
  // The published graph to "GameData" and, with backups on, "GameDataBackup",
  // from one serialization.
  void SaveBoth();
  // Serializes the graph once and queues its bytes for each file in order; a
  // failure is logged as an error and the game goes on.
  void Write(const GameData& game, std::initializer_list<std::string_view> fileNames);
  std::shared_ptr<GameData> ReadMigrated(std::string_view fileName);
  // Moves an unreadable save aside under a name of its own before the next
  // save replaces it; logged as a warning when the backup's game goes on,
  // as an error when a new game starts.
  void KeepUnreadableAside(std::string_view fileName, bool backupUsed);
};
