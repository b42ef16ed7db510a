#pragma once
// Follows the target to one unit short of it along the line from the camera
// and takes over the target's rotation, the look offset added.
#include "presentation/camera/BaseCameraState.h"

class FollowCameraPro : public BaseCameraState {
 public:
  using BaseCameraState::BaseCameraState;

  float followSpeed = 4;
  float lookSpeed = 10;
  eng::Vec3 dir;  // unit vector from the camera to the target, last frame

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;
};
