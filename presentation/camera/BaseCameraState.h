#pragma once
// A behaviour preset of the target camera (designer asset): each frame
// SmoothCamera hands it the target, the camera's transform, the pivot and the
// step length, and the preset moves and turns the camera and eases the field
// of view. The family: FollowCamera, FollowCameraPro, FollowCameraProAxis,
// FollowCameraRotation, SimpleFollow, FollowRotatorCamera, RotatorCamera and
// SmoothCameraRotate. A preset that needs a target does nothing without one.
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/res/Asset.h"
#include "engine/scene/Transform.h"

class BaseCameraState : public eng::Asset {
 public:
  using eng::Asset::Asset;

  float deafultFOV = 60;  // degrees, at rest
  bool changeFOV = false;
  float targetFOV = 90;  // degrees, while changeFOV
  float fOVChangeSpeed = 0.25f;
  float defaultFOVChangeSpeed = 1;
  eng::Vec3 posOffset;   // local position the pivot eases to
  eng::Vec3 lookOffset;  // degrees
  eng::Ref<eng::Camera> cam;
  float currentFOV = 0;

  eng::Vec3 PosOffset() const { return posOffset; }
  void SetPosOffset(eng::Vec3 offset) { posOffset = offset; }
  eng::Vec3 LookOffset() const { return lookOffset; }
  void SetLookOffset(eng::Vec3 offset) { lookOffset = offset; }

  virtual void UpdateCamera(eng::Transform* target, eng::Transform& camera, eng::Transform* pivot,
                            float deltaTime) = 0;
  virtual void OnDrawGizmos() {}
  // Eases the field of view of the cached camera (else the first camera on
  // the camera's object or below it) toward targetFOV while changeFOV, else
  // toward deafultFOV: clamp(speed x frame time, 0, 1) of the remaining way.
  virtual void UpdateFOV(eng::Transform& camera);

 protected:
  // The pivot's local position toward posOffset by clamp(speed x dt, 0, 1).
  void EasePivot(eng::Transform* pivot, float speed, float deltaTime) const;
  // The camera's world position toward the goal by clamp(speed x dt, 0, 1).
  static void EasePosition(eng::Transform& camera, eng::Vec3 goal, float speed, float deltaTime);
};
