#pragma once
// Orbits in place: the camera's local x angle eases to rotateOffset.x and it
// turns about the Y axis at rotateSpeed degrees a second, offset by
// rotateOffset.y and .z. FollowRotatorCamera also follows the target.
#include "presentation/camera/BaseCameraState.h"

class RotatorCamera : public BaseCameraState {
 public:
  using BaseCameraState::BaseCameraState;

  float rotateSpeed = 1;
  float angleLerpSpeed = 10;
  eng::Vec3 rotateOffset;
  eng::Vec3 offsetLerping;  // the angles of the last orbit step
  float xValue = 0;

  void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                    float deltaTime) override;

 protected:
  void Orbit(eng::Transform& camera, float deltaTime);
};
