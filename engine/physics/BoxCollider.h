#pragma once
#include "engine/physics/Collider.h"

namespace eng {

// A box of `size` around `center`, both in the object's local space.
class BoxCollider : public Collider {
 public:
  Vec3 center;
  Vec3 size{1, 1, 1};

 protected:
  WorldShape ShapeFor(const Mat4& m) const override;
  ShapeKey Key() const override { return {center.x, center.y, center.z, size.x, size.y, size.z, 0, 0}; }
};

}  // namespace eng
