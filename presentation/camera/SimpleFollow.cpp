/*
 * Eases the camera to the target while turning it to a fixed angle.
 */
#include "presentation/camera/SimpleFollow.h"

#include "engine/math/Quat.h"

void SimpleFollow::UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                                float deltaTime) {
  if (!target) return;
  EasePivot(pivot, followSpeed, deltaTime);
  EasePosition(camera, target->Position(), followSpeed, deltaTime);
  // The goal rotation comes from lookOffset alone; the target's own rotation plays no part.
  camera.SetRotation(
      eng::Quat::Slerp(camera.Rotation(), eng::Quat::Euler(lookOffset), lookSpeed * deltaTime));
  UpdateFOV(camera);
}
