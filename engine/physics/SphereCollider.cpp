/*
 * Places the sphere in the world: radius -0.5 under axis scales 1, 2, 3 becomes 1.5.
 */
#include "engine/physics/SphereCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

WorldShape SphereCollider::ShapeFor(const Mat4& m) const {
  const Vec3 s = AxisScales(m);
  return WorldShape::Sphere(m.MultiplyPoint3x4(center), std::fabs(radius) * std::max({s.x, s.y, s.z}));
}

}  // namespace eng
