/*
 * Builds a world capsule from the local settings and the matrix's axis scales.
 */
#include "engine/physics/CapsuleCollider.h"

#include <algorithm>
#include <cmath>

namespace eng {

WorldShape CapsuleCollider::ShapeFor(const Mat4& m) const {
  const int k = std::clamp(direction, 0, 2);
  const Vec3 s = AxisScales(m);
  const float r = std::fabs(radius) * std::max(s[(k + 1) % 3], s[(k + 2) % 3]);
  // At unit scale, height 2 and radius 0.5 leave 0.5; too small a height gives a sphere.
  const float halfSegment = std::max(0.0f, std::fabs(height) * 0.5f * s[k] - r);
  const Vec3 c = m.MultiplyPoint3x4(center);
  const Vec3 axis = s[k] > 1e-12f ? m.GetColumn(k).XYZ() / s[k] : Vec3::Up();
  return WorldShape::Capsule(c - axis * halfSegment, c + axis * halfSegment, r);
}

}  // namespace eng
