#pragma once
// What a ray hit: the collider, the point and surface normal there, and the
// distance from the ray's origin.
#include "engine/math/Vec3.h"

namespace eng {

class Collider;
class Rigidbody;
class Transform;

struct RaycastHit {
  Collider* collider = nullptr;
  Vec3 point;
  Vec3 normal;
  float distance = 0;

  Transform& GetTransform() const;
  Rigidbody* GetRigidbody() const;
};

}  // namespace eng
