/*
 * Provides the three-component arithmetic and geometry that the rotations and rays build on, by
 * value and without shared state. Angle, Project and ProjectOnPlane accept vectors of any length,
 * because they divide the length out. Where a length is too small to divide by, the helpers return
 * a defined result such as zero, the target or the unchanged input instead of NaN.
 */
#pragma once
#include <cmath>

#include "engine/math/Vec2.h"

namespace eng {

// Left-handed, y up, z forward.
struct Vec3 {
  float x = 0, y = 0, z = 0;

  constexpr Vec3() = default;
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  constexpr Vec3(float x_, float y_) : x(x_), y(y_), z(0) {}
  // Implicit, so a Vec2 can be passed where a Vec3 is expected, with z = 0. The way back is
  // explicit because it drops z.
  constexpr Vec3(Vec2 v) : x(v.x), y(v.y), z(0) {}
  constexpr explicit operator Vec2() const { return {x, y}; }

  static constexpr Vec3 Zero() { return {0, 0, 0}; }
  static constexpr Vec3 One() { return {1, 1, 1}; }
  static constexpr Vec3 Up() { return {0, 1, 0}; }
  static constexpr Vec3 Down() { return {0, -1, 0}; }
  static constexpr Vec3 Right() { return {1, 0, 0}; }
  static constexpr Vec3 Left() { return {-1, 0, 0}; }
  static constexpr Vec3 Forward() { return {0, 0, 1}; }
  static constexpr Vec3 Back() { return {0, 0, -1}; }

  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
  // Index 0 is x, 1 is y, and any other value refers to z without a range check.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : z); }
  Vec2 XY() const { return {x, y}; }

  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  float SqrMagnitude() const { return x * x + y * y + z * z; }
  Vec3 Normalized() const {
    float m = Magnitude();
    // Quat's builders rely on this zero result to detect a missing direction.
    return m > 1e-5f ? Vec3{x / m, y / m, z / m} : Vec3{};
  }
  static float Dot(Vec3 a, Vec3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  // The order of the operands sets the sign: Cross(Up(), Forward()) is Right(), and swapped it is
  // Left().
  static Vec3 Cross(Vec3 a, Vec3 b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  static float Distance(Vec3 a, Vec3 b) { return Vec3{a.x - b.x, a.y - b.y, a.z - b.z}.Magnitude(); }
  static Vec3 Scale(Vec3 a, Vec3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  static Vec3 LerpUnclamped(Vec3 a, Vec3 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  static Vec3 Lerp(Vec3 a, Vec3 b, float t) { return LerpUnclamped(a, b, t < 0 ? 0 : (t > 1 ? 1 : t)); }
  static Vec3 MoveTowards(Vec3 current, Vec3 target, float maxDelta) {
    Vec3 d{target.x - current.x, target.y - current.y, target.z - current.z};
    float m = d.Magnitude();
    // Returning the target itself avoids overshoot and rounding. The test for zero matters with a
    // negative maxDelta, which otherwise moves away from the target: it prevents dividing by a
    // zero length.
    if (m <= maxDelta || m == 0.0f) return target;
    return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta, current.z + d.z / m * maxDelta};
  }
  // Angle in degrees between two directions.
  static float Angle(Vec3 a, Vec3 b) {
    float denom = std::sqrt(a.SqrMagnitude() * b.SqrMagnitude());
    if (denom < 1e-15f) return 0.0f;
    float d = Dot(a, b) / denom;
    // Rounding can push the cosine of parallel vectors slightly past 1, where acos would return
    // NaN.
    d = d < -1 ? -1 : (d > 1 ? 1 : d);
    return std::acos(d) * 57.29577951308232f;
  }
  // Dividing by Dot(n, n) means n need not be of unit length: v = (3, 4, 0) on n = (2, 0, 0) gives
  // k = 6 / 4 = 1.5 and the result (3, 0, 0).
  static Vec3 Project(Vec3 v, Vec3 n) {
    float s = Dot(n, n);
    if (s < 1e-15f) return {};
    float k = Dot(v, n) / s;
    return {n.x * k, n.y * k, n.z * k};
  }
  // Removes the part along the normal n. A zero n has no such part, so v comes back unchanged.
  static Vec3 ProjectOnPlane(Vec3 v, Vec3 n) {
    Vec3 p = Project(v, n);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  // Works per component, so the result can be a corner that is neither a nor b: (1, 5, 0) and (3,
  // 2, 0) give (1, 2, 0).
  static Vec3 Min(Vec3 a, Vec3 b) {
    return {a.x < b.x ? a.x : b.x, a.y < b.y ? a.y : b.y, a.z < b.z ? a.z : b.z};
  }
  static Vec3 Max(Vec3 a, Vec3 b) {
    return {a.x > b.x ? a.x : b.x, a.y > b.y ? a.y : b.y, a.z > b.z ? a.z : b.z};
  }

  constexpr Vec3 operator+(Vec3 o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vec3 operator-(Vec3 o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vec3 operator-() const { return {-x, -y, -z}; }
  constexpr Vec3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vec3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vec3& operator+=(Vec3 o) { return *this = *this + o; }
  Vec3& operator-=(Vec3 o) { return *this = *this - o; }
  Vec3& operator*=(float s) { return *this = *this * s; }
  Vec3& operator/=(float s) { return *this = *this / s; }
  // Approximate equality (squared distance below 1e-10), as the engine compares vectors.
  bool operator==(Vec3 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
  bool operator!=(Vec3 o) const { return !(*this == o); }
};

constexpr Vec3 operator*(float s, Vec3 v) {
  return v * s;
}

}  // namespace eng
