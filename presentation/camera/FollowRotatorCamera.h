#pragma once
// Follows the target (the pivot eased to its offset) while orbiting like RotatorCamera.
#include "presentation/camera/RotatorCamera.h"

class FollowRotatorCamera : public RotatorCamera {
 public:
  using RotatorCamera::RotatorCamera;

  float followSpeed = 4;

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;
};
