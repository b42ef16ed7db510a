/*
 * Turns the camera where it stands, ignoring target and pivot, so it works without a target.
 */
#include "presentation/camera/RotatorCamera.h"

#include "core/util/Utility.h"
#include "engine/math/Mathf.h"

void RotatorCamera::Orbit(eng::Transform& camera, float deltaTime) {
  const float x = eng::Mathf::Lerp(camera.LocalEulerAngles().x, rotateOffset.x, angleLerpSpeed * deltaTime);
  // Just x is eased; y and z take their full offset at once.
  offsetLerping = {x, rotateOffset.y, rotateOffset.z};
  xValue = x;
  Utility::ObjectRotator(camera, rotateSpeed, Utility::Axis::Y, offsetLerping);
}

void RotatorCamera::UpdateCamera(eng::Transform*, eng::Transform& camera, eng::Transform*, float deltaTime) {
  Orbit(camera, deltaTime);
  UpdateFOV(camera);
}
