#pragma once
// Follows the target and takes over its rotation.
#include "presentation/camera/BaseCameraState.h"

class FollowCameraRotation : public BaseCameraState {
 public:
  using BaseCameraState::BaseCameraState;

  float followSpeed = 4;
  float lookSpeed = 10;

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;
};
