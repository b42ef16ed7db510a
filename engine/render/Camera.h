#pragma once
// A camera: projection settings and the conversions between screen points
// (pixels from the bottom-left corner; z is the depth along the camera's
// forward) and world points. Left-handed, y up, z forward.
#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

class Camera : public Component {
 public:
  float FieldOfView() const { return fieldOfView_; }  // vertical, degrees
  void SetFieldOfView(float degrees) { fieldOfView_ = degrees; }
  bool Orthographic() const { return orthographic_; }
  void SetOrthographic(bool o) { orthographic_ = o; }
  float OrthographicSize() const { return orthographicSize_; }
  void SetOrthographicSize(float s) { orthographicSize_ = s; }
  float NearClip() const { return nearClip_; }
  void SetNearClip(float d) { nearClip_ = d; }
  float FarClip() const { return farClip_; }
  void SetFarClip(float d) { farClip_ = d; }
  int CullingMask() const { return cullingMask_; }
  void SetCullingMask(int mask) { cullingMask_ = mask; }
  // Width over height of the screen.
  float Aspect() const;

  Ray ScreenPointToRay(Vec3 screenPoint) const;
  Vec3 WorldToScreenPoint(Vec3 world) const;
  Vec3 ScreenToWorldPoint(Vec3 screenPoint) const;
  // Whether any of the world box lies inside the view volume (between the
  // clip planes and within the field of view or the orthographic size).
  bool SeesBounds(const Bounds& worldBounds) const;

  // The first enabled camera, in creation order, whose object is tagged "MainCamera"; null when none.
  static Camera* Main();

  // Signs the camera in and out of its scenes' live cameras.
  void OnEnable() final;
  void OnDisable() final;

 private:
  // Half extents of the view at depth z, in world units.
  Vec2 HalfExtents(float z) const;

  float fieldOfView_ = 60;
  bool orthographic_ = false;
  float orthographicSize_ = 5;
  float nearClip_ = 0.3f;
  float farClip_ = 1000;
  int cullingMask_ = -1;
};

}  // namespace eng
