#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A sphere around a local-space centre; the radius scales with the largest axis scale.
class SphereCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;

 protected:
  WorldShape ShapeFor(const Mat4& m) const override;
  ShapeKey Key() const override { return {center.x, center.y, center.z, radius, 0, 0, 0, 0}; }
};

}  // namespace eng
