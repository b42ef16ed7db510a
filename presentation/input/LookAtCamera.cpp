/*
 * Turns its object toward the main camera in each late step, using the camera reference that
 * OnStart or Activate looked up. Without a camera, Face leaves the rotation as it is.
 */
#include "presentation/input/LookAtCamera.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"
#include "engine/tween/Tw.h"

namespace {
eng::Ref<eng::Camera> MainCamera() {
  eng::Camera* main = eng::Camera::Main();
  return main ? eng::Ref<eng::Camera>(main) : eng::Ref<eng::Camera>();
}
}  // namespace

void LookAtCamera::OnStart() {
  _mainCamera = MainCamera();
  if (!_mainCamera)
    eng::Log::Error("LookAtCamera failed: No camera in the scene is tagged 'MainCamera'.", this);
}

void LookAtCamera::Face() {
  if (eng::Camera* camera = _mainCamera.Get()) GetTransform().LookAt(camera->GetTransform().Position());
}

void LookAtCamera::OnLateUpdate() {
  Face();
}

void LookAtCamera::Activate() {
  // Looked up again, so Activate does not depend on OnStart having run.
  _mainCamera = MainCamera();
  Face();
  eng::Ref<eng::SceneObject> object(&Owner());
  // Unscaled time lets the object appear even while game time is stopped. The callback holds a
  // reference and checks it, because the object may be gone by then.
  eng::tw::DelayedCall(
      eng::Time::UnscaledDeltaTime(),
      [object] {
        if (eng::SceneObject* o = object.Get()) o->SetActive(true);
      },
      eng::TimeMode::Unscaled);
}
