/*
 * Moves the camera first, then leaves the turning to the inherited Orbit; without a target it does
 * neither.
 */
#include "presentation/camera/FollowRotatorCamera.h"

void FollowRotatorCamera::UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                                       float deltaTime) {
  if (!target) return;
  EasePivot(pivot, followSpeed, deltaTime);
  EasePosition(camera, target->Position(), followSpeed, deltaTime);
  Orbit(camera, deltaTime);
  UpdateFOV(camera);
}
