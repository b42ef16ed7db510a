/*
 * Eases the camera along chosen axes and turns it to a fixed rotation.
 */
#include "presentation/camera/FollowCameraProAxis.h"

#include "engine/math/Quat.h"

void FollowCameraProAxis::UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                                       float deltaTime) {
  if (!target) return;
  EasePivot(pivot, followSpeed, deltaTime);
  // Starting from the camera's own position keeps unmasked axes: with X|Z, camera (0, 5, 0) and
  // target (8, 1, 3) give (8, 5, 3).
  eng::Vec3 goal = camera.Position();
  const eng::Vec3 to = target->Position();
  if (HasAxis(_axis, AxisMask::X)) goal.x = to.x;
  if (HasAxis(_axis, AxisMask::Y)) goal.y = to.y;
  if (HasAxis(_axis, AxisMask::Z)) goal.z = to.z;
  EasePosition(camera, goal, followSpeed, deltaTime);
  camera.SetRotation(
      eng::Quat::Slerp(camera.Rotation(), eng::Quat::Euler(lookOffset), lookSpeed * deltaTime));
  UpdateFOV(camera);
}
