#pragma once
// Follows the target and turns toward it on the horizontal plane (the height
// difference ignored), the look offset added.
#include "presentation/camera/BaseCameraState.h"

class FollowCamera : public BaseCameraState {
 public:
  using BaseCameraState::BaseCameraState;

  float followSpeed = 4;
  float lookSpeed = 10;

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;
};
