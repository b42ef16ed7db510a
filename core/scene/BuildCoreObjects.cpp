#include "core/scene/BuildCoreObjects.h"

#include <functional>
#include <memory>

#include "core/events/GameEventManagerGeneral.h"
#include "core/events/GameEventManagerInventory.h"
#include "core/events/GameEventManagerTutorial.h"
#include "core/prefs/PlayerPrefController.h"
#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/Engine.h"
#include "engine/core/Ref.h"
#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"
#include "engine/storage/Paths.h"

CoreObjects BuildCoreObjects(eng::Scene& scene, const CoreObjectsOptions& options) {
  eng::Engine& engine = eng::Engine::Current();
  // The boot scene creates the remote defaults; a game scene started without
  // it (tests, a headless run) starts from the same defaults.
  if (!GlobalVariables::RemoteConfig.Get()) GlobalVariables::RemoteConfig = std::make_shared<RemoteConfig>();
  // First: the save controller copies the A/B group before the tables pick
  // their container, and loads the save before any other start step.
  SaveObjects save = BuildSaveObjects(scene, options.save);

  auto& culture = scene.CreateObject("CultureInfoManager").AddComponent<CultureInfoManager>();

  auto& statesObject = scene.CreateObject("GameStateManager");
  auto& stateController = statesObject.AddComponent<GameStateController>();
  auto& states = statesObject.AddComponent<GameStateManager>();

  auto& dataObject = scene.CreateObject("DataManager");
  auto& importer = dataObject.AddComponent<SheetDataImporter>();
  importer.sheets = &engine.Device().Sdks().Sheets();
  auto& data = dataObject.AddComponent<DataManager>();
  data.UseShippedContainers(options.tablesDir.empty() ? engine.Paths().contentDir / "tables"
                                                      : options.tablesDir);
  data.Importer = eng::Ref<SheetDataImporter>(&importer);
  // The saved land list of a new game (or an older save) comes from the
  // content's land page, then the cached list of the player's lands.
  data.handleLandData = [&data] {
    const auto& game = GlobalVariables::GameData.Get();
    if (!game || !game->Map) return;
    game->Map->HandleLandData(data.GetAllLandData());
    game->Map->SetOwnedLandList();
  };

  auto& time = scene.CreateObject("TimeManager").AddComponent<TimeManager>();
  eng::Ref<TimeManager> timeRef(&time);
  stateController.OnGameStateChange.AddPersistent(std::function<void(GameStates)>([timeRef](GameStates) {
                                                    if (TimeManager* t = timeRef.Get()) t->OnStateChange();
                                                  }),
                                                  &time);

  // The typed key-value wrapper and the three event buses, which the
  // tutorial and theme templates reach through their instances.
  scene.CreateObject("PlayerPrefController").AddComponent<PlayerPrefController>();
  auto& events = scene.CreateObject("GameEventManager");
  events.AddComponent<GameEventManagerGeneral>();
  events.AddComponent<GameEventManagerInventory>();
  events.AddComponent<GameEventManagerTutorial>();

  auto& playTime = scene.CreateObject("PlayTimeManager").AddComponent<PlayTimeManager>();

  return CoreObjects{save, culture, stateController, states, data, importer, time, playTime};
}
