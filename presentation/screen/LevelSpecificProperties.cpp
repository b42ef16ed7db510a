/*
 * When enabled under the free camera, passes the level's zoom limits to the follow camera and then
 * sets the level's zoom. State changes only switch the ground, which is hidden in TYCOON.
 */
#include "presentation/screen/LevelSpecificProperties.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "presentation/camera/CameraManager.h"

void LevelSpecificProperties::OnEnable() {
  const CameraManager* cameras = CameraManager::Instance();
  if (!cameras || cameras->CameraType != CameraTypes::FREE_CAMERA) return;
  _cameraFollow = eng::FindObjectOfType<CameraFollow>();
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow || !Properties) {
    // When both the camera and the properties are missing, the message names the camera.
    eng::Log::Warning(follow ? "LevelSpecificProperties: the level has no zoom properties."
                             : "LevelSpecificProperties: the scene has no follow camera.",
                      this);
    return;
  }
  follow->ConfigureZoom(Properties->CameraZoomMinValue, Properties->CameraZoomMaxValue);
  follow->Zoom(kLevelZoom);
}

void LevelSpecificProperties::OnStateChangeCallback(GameStates state) {
  if (eng::SceneObject* ground = _ground.Get()) ground->SetActive(state != GameStates::TYCOON);
}
