/*
 * Eases pivot and camera towards the target, then turns the camera.
 */
#include "presentation/camera/FollowCamera.h"

#include "core/util/Utility.h"

void FollowCamera::UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                                float deltaTime) {
  if (!target) return;
  EasePivot(pivot, followSpeed, deltaTime);
  EasePosition(camera, target->Position(), followSpeed, deltaTime);
  eng::Vec3 flat = target->Position() - camera.Position();
  flat.y = 0;
  // Directly above or below the target the flat direction has no heading, so the rotation stays.
  if (flat.Magnitude() >= 1e-5f) Utility::LookAt(camera, *target, lookOffset, lookSpeed, Utility::Axis::Y);
  UpdateFOV(camera);
}
