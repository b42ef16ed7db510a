/*
 * Box arithmetic on a stored centre and half size; corners are worked out on demand, and
 * Encapsulate goes back through SetMinMax.
 */
#pragma once
#include "engine/math/Vec3.h"

namespace eng {

// Axis-aligned box: centre and extents (half size).
struct Bounds {
  Vec3 center;
  Vec3 extents;

  Bounds() = default;
  // Takes the full size: 4 along an axis becomes an extent of 2.
  Bounds(Vec3 c, Vec3 size) : center(c), extents(size * 0.5f) {}

  Vec3 Size() const { return extents * 2.0f; }
  Vec3 Min() const { return center - extents; }
  Vec3 Max() const { return center + extents; }
  void SetMinMax(Vec3 mn, Vec3 mx) {
    extents = (mx - mn) * 0.5f;
    center = mn + extents;
  }
  // Grows the box as it stands, so its starting centre stays inside; start from a box placed on
  // the first point.
  void Encapsulate(Vec3 p) { SetMinMax(Vec3::Min(Min(), p), Vec3::Max(Max(), p)); }
  void Encapsulate(const Bounds& b) {
    Encapsulate(b.Min());
    Encapsulate(b.Max());
  }
  // The amount is the total growth per axis: 2 moves each face out by 1.
  void Expand(float amount) { extents += Vec3{amount, amount, amount} * 0.5f; }
  bool Contains(Vec3 p) const {
    Vec3 mn = Min(), mx = Max();
    return p.x >= mn.x && p.x <= mx.x && p.y >= mn.y && p.y <= mx.y && p.z >= mn.z && p.z <= mx.z;
  }
  bool Intersects(const Bounds& o) const {
    Vec3 a0 = Min(), a1 = Max(), b0 = o.Min(), b1 = o.Max();
    // Boxes that only touch at a face count as intersecting.
    return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
  }
  // Clamps each axis on its own, so a point inside comes back unchanged.
  Vec3 ClosestPoint(Vec3 p) const { return Vec3::Max(Min(), Vec3::Min(Max(), p)); }
};

}  // namespace eng
