#pragma once
// A collider's volume in world space: an oriented box, a sphere or a capsule
// (a segment with a radius). The geometry behind rays, overlaps and contacts.
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"
#include "engine/math/Vec3.h"

namespace eng {

struct WorldShape {
  enum class Kind { Box, Sphere, Capsule };
  Kind kind = Kind::Box;
  Vec3 center;                                       // box and sphere
  Vec3 axis[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};  // box: unit axes
  Vec3 half;                                         // box: half extents along the axes
  Vec3 a, b;                                         // capsule: the segment's ends
  float radius = 0;                                  // sphere and capsule

  static WorldShape Box(Vec3 center, const Vec3 (&axes)[3], Vec3 half);
  static WorldShape Sphere(Vec3 center, float radius);
  static WorldShape Capsule(Vec3 a, Vec3 b, float radius);

  Bounds Aabb() const;
  bool Contains(Vec3 p) const;
  // The point of the volume nearest to p (p itself when inside).
  Vec3 ClosestPoint(Vec3 p) const;

  struct RayHit {
    float distance;
    Vec3 normal;
  };
  // Where the ray enters the volume within maxDistance; none when it misses or
  // starts inside.
  std::optional<RayHit> Raycast(const Ray& ray, float maxDistance) const;

  // For a point inside the volume or within `margin` of its surface: how deep
  // it lies (negative when outside) and the outward normal of the nearest surface.
  struct Penetration {
    float depth;
    Vec3 normal;
  };
  std::optional<Penetration> PointPenetration(Vec3 p, float margin) const;
};

// Whether two volumes touch or lie within `margin` of each other.
bool Overlaps(const WorldShape& s, const WorldShape& t, float margin = 0);

// Closest points of two segments; returns the squared distance.
float SegmentSegmentClosest(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3* c1, Vec3* c2);
Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b);

}  // namespace eng
