#pragma once
// One entry of the target camera's preset list. Only the entry's position in
// the list selects it (entry s for camera state s); gameState documents it.
#include <memory>

#include "presentation/camera/BaseCameraState.h"
#include "presentation/camera/CameraManager.h"

struct CameraStateInfo {
  std::shared_ptr<BaseCameraState> cameraState;
  CameraState gameState = CameraState::MainMenu;
};
