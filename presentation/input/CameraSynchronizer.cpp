/*
 * Copies the followed camera's pose and projection onto this object's own camera in the late step,
 * after the frame's ordinary updates have moved the source.
 */
#include "presentation/input/CameraSynchronizer.h"

#include "engine/scene/Transform.h"

void CameraSynchronizer::OnCreate() {
  if (eng::Camera* own = GetComponent<eng::Camera>()) _thisCamera = eng::Ref<eng::Camera>(own);
}

void CameraSynchronizer::OnLateUpdate() {
  eng::Camera* followed = _cameraToFollow.Get();
  eng::Camera* own = _thisCamera.Get();
  if (!followed || !own || !*SyncEnabled) return;
  eng::Transform& self = GetTransform();
  const eng::Transform& source = followed->GetTransform();
  self.SetPosition(source.Position());
  self.SetRotation(source.Rotation());
  own->SetOrthographic(followed->Orthographic());
  // Only the value that the current projection uses is copied; the other keeps its last setting.
  if (followed->Orthographic()) {
    own->SetOrthographicSize(followed->OrthographicSize());
  } else {
    own->SetFieldOfView(followed->FieldOfView());
  }
}
