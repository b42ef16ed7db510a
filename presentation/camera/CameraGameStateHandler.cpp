/*
 * Switches a list of scene objects by game state, skipping dead references.
 */
#include "presentation/camera/CameraGameStateHandler.h"

void CameraGameStateHandler::OnStateChangeCallback(GameStates state) {
  for (const auto& ref : cameraObjects)
    if (eng::SceneObject* o = ref.Get()) o->SetActive(state != GameStates::TYCOON);
}
