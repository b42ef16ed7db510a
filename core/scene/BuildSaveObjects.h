#pragma once
// Puts the save controller and the inventory into a game scene. Call it first
// when the scene is built: the save controller's creation step must run before
// the content tables' (it copies the A/B group) and its start step before every
// other start step that reads the save.
//
//   SaveObjects save = BuildSaveObjects(scene, {.cameraRig = rig, .followCamera = cam,
//                                               .targetCameraState = preset});
#include <memory>

#include "core/inventory/CorePluginInfoConfig.h"
#include "core/inventory/InventoryController.h"
#include "core/save/SaveLoadController.h"
#include "engine/core/Ref.h"
#include "engine/res/Asset.h"
#include "engine/scene/Scene.h"

struct SaveObjectsOptions {
  bool saveSecondData = true;
  // The camera values of a new game (see SaveLoadController).
  eng::Ref<eng::Component> cameraRig;
  eng::Ref<eng::Component> followCamera;
  std::shared_ptr<const eng::Asset> targetCameraState;
  std::shared_ptr<const Wrenfall::Plugins::Core::CorePluginInfoConfig> plugins;
};

struct SaveObjects {
  SaveLoadController& controller;
  Wrenfall::InventoryPlugin::InventoryController& inventory;
};

// Objects "SaveLoadController" and "InventoryController" at the scene's root.
SaveObjects BuildSaveObjects(eng::Scene& scene, const SaveObjectsOptions& options = {});
