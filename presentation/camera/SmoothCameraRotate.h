#pragma once
// Stays `distance` behind the target along its yaw and `height` above it,
// turning and rising with damping, and looks at it. Leaves the field of view alone.
#include "presentation/camera/BaseCameraState.h"

class SmoothCameraRotate : public BaseCameraState {
 public:
  using BaseCameraState::BaseCameraState;

  float distance = 10;
  float height = 5;
  float heightDamping = 2;
  float rotationDamping = 3;

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;
};
