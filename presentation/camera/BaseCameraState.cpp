/*
 * Easing steps shared by the camera presets. Each starts from the live value and covers a fraction
 * of the remaining way, so the movement slows as it nears its goal.
 */
#include "presentation/camera/BaseCameraState.h"

#include "engine/math/Mathf.h"
#include "engine/scene/SceneObject.h"
#include "engine/time/Time.h"

void BaseCameraState::UpdateFOV(eng::Transform& camera) {
  // The camera found is kept for later calls; while none is found, the search repeats.
  if (!cam) cam = camera.Owner().GetComponentInChildren<eng::Camera>();
  eng::Camera* c = cam.Get();
  if (!c) return;
  const float goal = changeFOV ? targetFOV : deafultFOV;
  const float speed = changeFOV ? fOVChangeSpeed : defaultFOVChangeSpeed;
  // From 60 toward 90 at speed 0.25, a 0.02 s frame covers 0.005 of the way and gives 60.15.
  currentFOV = eng::Mathf::Lerp(c->FieldOfView(), goal, speed * eng::Time::DeltaTime());
  c->SetFieldOfView(currentFOV);
}

void BaseCameraState::EasePivot(eng::Transform* pivot, float speed, float deltaTime) const {
  if (!pivot) return;
  pivot->SetLocalPosition(eng::Vec3::Lerp(pivot->LocalPosition(), posOffset, speed * deltaTime));
}

void BaseCameraState::EasePosition(eng::Transform& camera, eng::Vec3 goal, float speed, float deltaTime) {
  camera.SetPosition(eng::Vec3::Lerp(camera.Position(), goal, speed * deltaTime));
}
