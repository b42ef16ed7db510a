#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A capsule `height` long from end to end along the local axis `direction`
// (0 x, 1 y, 2 z), with hemispheres of `radius` at both ends.
class CapsuleCollider : public Collider {
 public:
  Vec3 center;
  float radius = 0.5f;
  float height = 2;
  int direction = 1;

 protected:
  WorldShape ShapeFor(const Mat4& m) const override;
  ShapeKey Key() const override {
    return {center.x, center.y, center.z, radius, height, static_cast<float>(direction), 0, 0};
  }
};

}  // namespace eng
