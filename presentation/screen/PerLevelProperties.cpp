/*
 * Applies a level's camera zoom and ground visibility. The camera part runs at each enable and
 * needs both a follow camera and the properties asset; the ground part depends on the state alone.
 */
#include "presentation/screen/PerLevelProperties.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneFunctions.h"
#include "presentation/camera/CameraManager.h"

void PerLevelProperties::OnEnable() {
  const CameraManager* cameras = CameraManager::Instance();
  if (!cameras || cameras->CameraType != CameraTypes::FREE_CAMERA) return;
  _cameraFollow = eng::FindObjectOfType<CameraFollow>();
  CameraFollow* follow = _cameraFollow.Get();
  if (!follow || !Properties) {
    eng::Log::Warning(follow ? "PerLevelProperties: the level has no zoom properties."
                             : "PerLevelProperties: the scene has no follow camera.",
                      this);
    return;
  }
  // The limits go in before the zoom, because the zoom value is mapped onto that range.
  follow->ConfigureZoom(Properties->CameraZoomMinValue, Properties->CameraZoomMaxValue);
  follow->Zoom(kLevelZoom);
}

void PerLevelProperties::OnStateChangeCallback(GameStates state) {
  if (eng::SceneObject* ground = _ground.Get()) ground->SetActive(state != GameStates::TYCOON);
}
