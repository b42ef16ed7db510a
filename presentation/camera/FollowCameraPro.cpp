/*
 * Eases the camera to a point just short of the target, then its rotation.
 */
#include "presentation/camera/FollowCameraPro.h"

#include "core/util/Utility.h"

void FollowCameraPro::UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                                   float deltaTime) {
  if (!target) return;
  EasePivot(pivot, followSpeed, deltaTime);
  const eng::Vec3 toTarget = target->Position() - camera.Position();
  const float distance = toTarget.Magnitude();
  // Too close to normalize, dir becomes zero and the goal is the target's own position.
  dir = distance > 1e-5f ? toTarget / distance : eng::Vec3::Zero();
  EasePosition(camera, target->Position() - dir, followSpeed, deltaTime);
  Utility::FollowRotation(camera, *target, lookOffset, lookSpeed);
  UpdateFOV(camera);
}
