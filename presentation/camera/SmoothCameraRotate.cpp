/*
 * Swings the camera round behind the target with damped yaw and height, while the horizontal
 * distance is exact on each call. It uses the engine's frame time, not the step passed in.
 */
#include "presentation/camera/SmoothCameraRotate.h"

#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/time/Time.h"

void SmoothCameraRotate::UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform*,
                                      float) {
  if (!target) return;
  const float frameTime = eng::Time::DeltaTime();
  // LerpAngle takes the short way round: from 350 to 10 degrees it turns 20, not 340.
  const float yaw =
      eng::Mathf::LerpAngle(camera.EulerAngles().y, target->EulerAngles().y, rotationDamping * frameTime);
  const float currentHeight = camera.Position().y;
  eng::Vec3 position = target->Position() - eng::Quat::Euler(0, yaw, 0) * eng::Vec3::Forward() * distance;
  position.y = eng::Mathf::Lerp(currentHeight, target->Position().y + height, heightDamping * frameTime);
  camera.SetPosition(position);
  camera.LookAt(*target);
}
