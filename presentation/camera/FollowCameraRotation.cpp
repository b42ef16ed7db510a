/*
 * Eases the camera's position and rotation to those of the target.
 */
#include "presentation/camera/FollowCameraRotation.h"

#include "engine/math/Quat.h"

void FollowCameraRotation::UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                                        float deltaTime) {
  if (!target) return;
  EasePivot(pivot, followSpeed, deltaTime);
  EasePosition(camera, target->Position(), followSpeed, deltaTime);
  // At lookSpeed 10, a 0.02 s step closes 0.2 of the remaining turn.
  camera.SetRotation(eng::Quat::Slerp(camera.Rotation(), target->Rotation(), lookSpeed * deltaTime));
  UpdateFOV(camera);
}
