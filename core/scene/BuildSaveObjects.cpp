/*
 * Creates the two scene objects, copies the options into the save controller's fields and hands
 * back references to both components.
 */
#include "core/scene/BuildSaveObjects.h"

SaveObjects BuildSaveObjects(eng::Scene& scene, const SaveObjectsOptions& options) {
  auto& controller = scene.CreateObject("SaveLoadController").AddComponent<SaveLoadController>();
  controller.SaveSecondData = options.saveSecondData;
  controller.FreeCameraParentController = options.cameraRig;
  controller.FreeCameraCameraFollow = options.followCamera;
  controller.TargetCameraRunningState = options.targetCameraState;
  controller.corePluginList = options.plugins;
  auto& inventory = scene.CreateObject("InventoryController")
                        .AddComponent<Wrenfall::InventoryPlugin::InventoryController>();
  // Both members are references into the scene, so the result is usable only while those two
  // components live.
  return SaveObjects{controller, inventory};
}
