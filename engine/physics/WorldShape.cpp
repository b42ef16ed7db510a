/*
 * Answers geometric queries on one volume (bounds, containment, nearest point, ray entry,
 * penetration) and tests two volumes for overlap. Each query switches on the kind and reads the
 * fields that kind's factory sets. Point and ray queries on a box work in box coordinates, where
 * its faces line up with the axes; point queries on a capsule treat it as a sphere around the
 * nearest point of its segment. Overlaps picks a method per pair: separating axes for two boxes,
 * distance to the box for a box and a round shape, segment-to-segment distance for two round
 * shapes.
 */
#include "engine/physics/WorldShape.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace eng {
namespace {

// Below this a ray counts as parallel. The box test compares it with one direction component, the
// capsule test with a squared length, where it means a sideways length of 1e-4.
constexpr float kParallel = 1e-8f;

// The dot products undo the rotation only because the axes are unit length and perpendicular; with
// other axes FromBoxLocal would not be the inverse.
Vec3 ToBoxLocal(const WorldShape& s, Vec3 p) {
  const Vec3 d = p - s.center;
  return {Vec3::Dot(d, s.axis[0]), Vec3::Dot(d, s.axis[1]), Vec3::Dot(d, s.axis[2])};
}

Vec3 FromBoxLocal(const WorldShape& s, Vec3 l) {
  return s.center + s.axis[0] * l.x + s.axis[1] * l.y + s.axis[2] * l.z;
}

// Solves t*t + 2*b*t + cc = 0, a form that needs a unit-length direction. An origin 5 from the
// centre of a sphere of radius 2, aimed at it, gives b = -5, cc = 21, disc = 4 and t = 3.
std::optional<float> RaySphere(const Ray& ray, Vec3 c, float r) {
  const Vec3 m = ray.origin - c;
  const float b = Vec3::Dot(m, ray.direction);
  const float cc = Vec3::Dot(m, m) - r * r;
  if (cc < 0) return std::nullopt;  // starts inside
  if (b > 0) return std::nullopt;   // points away
  const float disc = b * b - cc;
  if (disc < 0) return std::nullopt;
  return std::max(0.0f, -b - std::sqrt(disc));
}

// Distance from the segment a-b to a box: the distance to a convex set is
// convex along the segment, so a ternary search finds its minimum.
float SegmentBoxDistance(const WorldShape& box, Vec3 a, Vec3 b) {
  auto f = [&](float t) {
    const Vec3 p = Vec3::LerpUnclamped(a, b, t);
    return Vec3::Distance(p, box.ClosestPoint(p));
  };
  float lo = 0, hi = 1;
  // Each pass drops a third of the interval, so it shrinks from 1 to below 1e-6 in about 35
  // passes; the cap of 40 is a backstop.
  for (int i = 0; i < 40 && hi - lo > 1e-6f; ++i) {
    const float m1 = lo + (hi - lo) / 3, m2 = hi - (hi - lo) / 3;
    if (f(m1) <= f(m2)) {
      hi = m2;
    } else {
      lo = m1;
    }
  }
  // Trying both ends as well makes a minimum at a or b exact instead of merely approached.
  return std::min({f(lo), f(hi), f(0), f(1)});
}

// Separating axis test over 15 directions: three face normals of each box and nine cross products
// of their edges. One direction with a gap above margin proves the boxes apart: cubes with half
// extents of 1 whose centres are 3 apart along x give 3 > 1 + 1.
bool BoxBox(const WorldShape& s, const WorldShape& t, float margin) {
  const Vec3 d = t.center - s.center;
  auto separated = [&](Vec3 axis) {
    const float len = axis.Magnitude();
    // Parallel edges have a cross product near zero, which cannot be normalised; the face normals
    // already cover that case.
    if (len < 1e-6f) return false;
    axis = axis / len;
    const float ra = s.half.x * std::fabs(Vec3::Dot(s.axis[0], axis)) +
                     s.half.y * std::fabs(Vec3::Dot(s.axis[1], axis)) +
                     s.half.z * std::fabs(Vec3::Dot(s.axis[2], axis));
    const float rb = t.half.x * std::fabs(Vec3::Dot(t.axis[0], axis)) +
                     t.half.y * std::fabs(Vec3::Dot(t.axis[1], axis)) +
                     t.half.z * std::fabs(Vec3::Dot(t.axis[2], axis));
    return std::fabs(Vec3::Dot(d, axis)) > ra + rb + margin;
  };
  for (int i = 0; i < 3; ++i)
    if (separated(s.axis[i]) || separated(t.axis[i])) return false;
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      if (separated(Vec3::Cross(s.axis[i], t.axis[j]))) return false;
  return true;
}

}  // namespace

WorldShape WorldShape::Box(Vec3 center, const Vec3 (&axes)[3], Vec3 half) {
  WorldShape s;
  s.kind = Kind::Box;
  s.center = center;
  for (int i = 0; i < 3; ++i) s.axis[i] = axes[i];
  s.half = half;
  return s;
}

WorldShape WorldShape::Sphere(Vec3 center, float radius) {
  WorldShape s;
  s.kind = Kind::Sphere;
  s.center = center;
  s.radius = radius;
  return s;
}

WorldShape WorldShape::Capsule(Vec3 a, Vec3 b, float radius) {
  WorldShape s;
  s.kind = Kind::Capsule;
  s.a = a;
  s.b = b;
  s.center = (a + b) * 0.5f;
  s.radius = radius;
  return s;
}

Bounds WorldShape::Aabb() const {
  Bounds out;
  switch (kind) {
    case Kind::Box: {
      // Each world extent adds up the absolute share of the three box axes. Half extents of 1
      // turned 45 degrees about z give 0.707 + 0.707 = 1.414 in x.
      Vec3 e;
      for (int i = 0; i < 3; ++i)
        e[i] =
            std::fabs(axis[0][i]) * half.x + std::fabs(axis[1][i]) * half.y + std::fabs(axis[2][i]) * half.z;
      out.center = center;
      out.extents = e;
      break;
    }
    case Kind::Sphere:
      out.center = center;
      out.extents = {radius, radius, radius};
      break;
    case Kind::Capsule: {
      const Vec3 r{radius, radius, radius};
      out.SetMinMax(Vec3::Min(a, b) - r, Vec3::Max(a, b) + r);
      break;
    }
  }
  return out;
}

Vec3 ClosestOnSegment(Vec3 p, Vec3 a, Vec3 b) {
  const Vec3 ab = b - a;
  const float len2 = ab.SqrMagnitude();
  // Ends that coincide would make the division below 0 / 0, so the segment counts as the point a.
  if (len2 < 1e-12f) return a;
  return a + ab * std::clamp(Vec3::Dot(p - a, ab) / len2, 0.0f, 1.0f);
}

// Finds s on the first segment and t on the second, both kept in 0 to 1. c1 and c2 are written on
// every path, so neither may be null. For (0,0,0)-(2,0,0) and (3,1,0)-(3,3,0), s is clamped from
// 1.5 to 1, t comes out as -0.5 and becomes 0, and the result is 2.
float SegmentSegmentClosest(Vec3 p1, Vec3 q1, Vec3 p2, Vec3 q2, Vec3* c1, Vec3* c2) {
  const Vec3 d1 = q1 - p1, d2 = q2 - p2, r = p1 - p2;
  const float a = d1.SqrMagnitude(), e = d2.SqrMagnitude(), f = Vec3::Dot(d2, r);
  float s = 0, t = 0;
  if (a <= 1e-12f && e <= 1e-12f) {
    s = t = 0;
  } else if (a <= 1e-12f) {
    t = std::clamp(f / e, 0.0f, 1.0f);
  } else {
    const float c = Vec3::Dot(d1, r);
    if (e <= 1e-12f) {
      s = std::clamp(-c / a, 0.0f, 1.0f);
    } else {
      const float b = Vec3::Dot(d1, d2), denom = a * e - b * b;
      // Parallel segments bring denom to zero; s then starts at 0 and t is solved from it.
      s = denom > 1e-12f ? std::clamp((b * f - c * e) / denom, 0.0f, 1.0f) : 0.0f;
      t = (b * s + f) / e;
      // Moving t to an end makes the earlier s stale, so s is solved again against that fixed end.
      if (t < 0) {
        t = 0;
        s = std::clamp(-c / a, 0.0f, 1.0f);
      } else if (t > 1) {
        t = 1;
        s = std::clamp((b - c) / a, 0.0f, 1.0f);
      }
    }
  }
  *c1 = p1 + d1 * s;
  *c2 = p2 + d2 * t;
  return (*c1 - *c2).SqrMagnitude();
}

bool WorldShape::Contains(Vec3 p) const {
  switch (kind) {
    case Kind::Box: {
      const Vec3 l = ToBoxLocal(*this, p);
      return std::fabs(l.x) <= half.x && std::fabs(l.y) <= half.y && std::fabs(l.z) <= half.z;
    }
    case Kind::Sphere:
      return (p - center).SqrMagnitude() <= radius * radius;
    case Kind::Capsule:
      return (p - ClosestOnSegment(p, a, b)).SqrMagnitude() <= radius * radius;
  }
  return false;
}

Vec3 WorldShape::ClosestPoint(Vec3 p) const {
  switch (kind) {
    case Kind::Box: {
      const Vec3 l = ToBoxLocal(*this, p);
      return FromBoxLocal(*this, {std::clamp(l.x, -half.x, half.x), std::clamp(l.y, -half.y, half.y),
                                  std::clamp(l.z, -half.z, half.z)});
    }
    case Kind::Sphere:
    case Kind::Capsule: {
      const Vec3 q = kind == Kind::Sphere ? center : ClosestOnSegment(p, a, b);
      const Vec3 d = p - q;
      const float len = d.Magnitude();
      // Outside the volume len exceeds the radius, so with a radius of zero or more this never
      // divides by zero.
      return len <= radius ? p : q + d * (radius / len);
    }
  }
  return p;
}

std::optional<WorldShape::RayHit> WorldShape::Raycast(const Ray& ray, float maxDistance) const {
  switch (kind) {
    case Kind::Box: {
      const Vec3 o = ToBoxLocal(*this, ray.origin);
      const Vec3 d{Vec3::Dot(ray.direction, axis[0]), Vec3::Dot(ray.direction, axis[1]),
                   Vec3::Dot(ray.direction, axis[2])};
      // tmin is the latest entry and tmax the earliest exit over the three pairs of faces; the ray
      // misses once entry passes exit. From local (-3,0,0) along +x towards half extents of 1, x
      // gives 2 and 4, y and z are skipped as parallel, and the hit is at 2 with normal -axis[0].
      float tmin = -std::numeric_limits<float>::infinity(), tmax = std::numeric_limits<float>::infinity();
      Vec3 normal;
      for (int i = 0; i < 3; ++i) {
        if (std::fabs(d[i]) < kParallel) {
          if (std::fabs(o[i]) > half[i]) return std::nullopt;
          continue;
        }
        float t1 = (-half[i] - o[i]) / d[i], t2 = (half[i] - o[i]) / d[i];
        if (t1 > t2) std::swap(t1, t2);
        if (t1 > tmin) {
          tmin = t1;
          normal = axis[i] * (d[i] > 0 ? -1.0f : 1.0f);
        }
        tmax = std::min(tmax, t2);
        if (tmin > tmax) return std::nullopt;
      }
      // A negative entry means that the ray starts inside the box or that the box lies behind it.
      if (tmin < 0 || tmin > maxDistance) return std::nullopt;
      return RayHit{tmin, normal};
    }
    case Kind::Sphere: {
      auto t = RaySphere(ray, center, radius);
      if (!t || *t > maxDistance) return std::nullopt;
      return RayHit{*t, (ray.GetPoint(*t) - center).Normalized()};
    }
    case Kind::Capsule: {
      // A ray starting in the middle part could still enter an end sphere further on and report a
      // false hit, so inside starts are ruled out first.
      if (Contains(ray.origin)) return std::nullopt;
      std::optional<RayHit> best;
      auto consider = [&](float t, Vec3 n) {
        if (t >= 0 && t <= maxDistance && (!best || t < best->distance)) best = RayHit{t, n};
      };
      for (Vec3 c : {a, b})
        if (auto t = RaySphere(ray, c, radius)) consider(*t, (ray.GetPoint(*t) - c).Normalized());
      const Vec3 ab = b - a;
      const float len = ab.Magnitude();
      if (len > 1e-6f) {
        const Vec3 u = ab / len, m = ray.origin - a;
        // Removing the parts along the segment leaves a ray against a circle. np is generally
        // shorter than 1, hence the full quadratic with qa.
        const Vec3 mp = m - u * Vec3::Dot(m, u), np = ray.direction - u * Vec3::Dot(ray.direction, u);
        const float qa = np.SqrMagnitude(), qb = 2 * Vec3::Dot(mp, np),
                    qc = mp.SqrMagnitude() - radius * radius;
        const float disc = qb * qb - 4 * qa * qc;
        if (qa > kParallel && disc >= 0) {
          const float t = (-qb - std::sqrt(disc)) / (2 * qa);
          const Vec3 p = ray.GetPoint(t);
          const float along = Vec3::Dot(p - a, u);
          // The quadratic describes an endless cylinder, so hits past the segment's ends are
          // dropped and left to the end spheres.
          if (along >= 0 && along <= len) consider(t, (p - (a + u * along)).Normalized());
        }
      }
      return best;
    }
  }
  return std::nullopt;
}

std::optional<WorldShape::Penetration> WorldShape::PointPenetration(Vec3 p, float margin) const {
  switch (kind) {
    case Kind::Box: {
      const Vec3 l = ToBoxLocal(*this, p);
      int k = -1;
      float depth = 0;
      // The nearest face is on the axis with the least room left. Half extents (1,2,3) and local
      // (0.5,0,-2.9) leave 0.5, 2 and 0.1, so depth is 0.1 and the normal is -axis[2].
      for (int i = 0; i < 3; ++i) {
        const float di = half[i] - std::fabs(l[i]);
        if (di < -margin) return std::nullopt;
        if (k < 0 || di < depth) {
          k = i;
          depth = di;
        }
      }
      return Penetration{depth, axis[k] * (l[k] >= 0 ? 1.0f : -1.0f)};
    }
    case Kind::Sphere:
    case Kind::Capsule: {
      const Vec3 q = kind == Kind::Sphere ? center : ClosestOnSegment(p, a, b);
      const Vec3 d = p - q;
      const float len = d.Magnitude();
      if (len > radius + margin) return std::nullopt;
      // On the centre or the segment itself no direction is outward, so up stands in and the
      // division by zero is avoided.
      return Penetration{radius - len, len > 1e-6f ? d / len : Vec3::Up()};
    }
  }
  return std::nullopt;
}

bool Overlaps(const WorldShape& s, const WorldShape& t, float margin) {
  using K = WorldShape::Kind;
  if (s.kind == K::Box && t.kind == K::Box) return BoxBox(s, t, margin);
  // Puts the box first. The swapped call cannot swap again, since its second shape is not a box.
  if (s.kind != K::Box && t.kind == K::Box) return Overlaps(t, s, margin);
  // Sphere and capsule as a segment (a sphere's is one point) with a radius.
  auto segment = [](const WorldShape& x, Vec3* a, Vec3* b) {
    *a = x.kind == K::Capsule ? x.a : x.center;
    *b = x.kind == K::Capsule ? x.b : x.center;
  };
  Vec3 ta, tb;
  segment(t, &ta, &tb);
  if (s.kind == K::Box) {
    const float d = ta == tb ? Vec3::Distance(ta, s.ClosestPoint(ta)) : SegmentBoxDistance(s, ta, tb);
    return d <= t.radius + margin;
  }
  Vec3 sa, sb, c1, c2;
  segment(s, &sa, &sb);
  const float reach = s.radius + t.radius + margin;
  return SegmentSegmentClosest(sa, sb, ta, tb, &c1, &c2) <= reach * reach;
}

}  // namespace eng
