#pragma once
// Puts the core managers into a game scene: the save controller and the
// inventory first (their creation and start steps must come first), then the
// process culture, the game-state machine, the content tables with their
// import and the calendar. Call it before the other builders of the scene.
//
//   CoreObjects core = BuildCoreObjects(scene);
//   core.save.controller.FreeCameraParentController = rig;  // from a later builder
#include <filesystem>

#include "core/data/DataManager.h"
#include "core/data/SheetDataImporter.h"
#include "core/scene/BuildSaveObjects.h"
#include "core/state/CultureInfoManager.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateManager.h"
#include "core/time/PlayTimeManager.h"
#include "core/time/TimeManager.h"
#include "engine/scene/Scene.h"

struct CoreObjectsOptions {
  SaveObjectsOptions save;
  // The shipped content tables, one folder per A/B group; empty means
  // "<contentDir>/tables" of the current engine.
  std::filesystem::path tablesDir;
};

struct CoreObjects {
  SaveObjects save;
  CultureInfoManager& culture;
  GameStateController& stateController;
  GameStateManager& states;
  DataManager& data;
  SheetDataImporter& importer;
  TimeManager& time;
  PlayTimeManager& playTime;
};

// Objects at the scene's root, in this order: "SaveLoadController",
// "InventoryController", "CultureInfoManager", "GameStateManager" (controller
// and manager), "DataManager" (tables and their importer, which builds the
// saved land list of a new game from the content's land page), "TimeManager",
// whose OnStateChange follows the general game-state event,
// "PlayerPrefController" (kept across scene loads), "GameEventManager"
// (the general, inventory and tutorial buses) and "PlayTimeManager" (play
// time, view times and cooldowns). Creates the remote defaults when no boot
// scene has.
CoreObjects BuildCoreObjects(eng::Scene& scene, const CoreObjectsOptions& options = {});
