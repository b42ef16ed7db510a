/*
 * Provides four-component arithmetic by value, treating w like the other components in lengths,
 * products and comparisons.
 */
#pragma once
#include <cmath>

#include "engine/math/Vec3.h"

namespace eng {

struct Vec4 {
  float x = 0, y = 0, z = 0, w = 0;

  constexpr Vec4() = default;
  constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  constexpr Vec4(Vec3 v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  float operator[](int i) const { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  // Indices 0 to 2 are x, y and z; any other value refers to w without a range check.
  float& operator[](int i) { return i == 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  // Drops w without dividing by it.
  Vec3 XYZ() const { return {x, y, z}; }

  float SqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  static float Dot(Vec4 a, Vec4 b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // t isn't limited: values outside 0 to 1 continue the line past a or b.
  static Vec4 LerpUnclamped(Vec4 a, Vec4 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }

  constexpr Vec4 operator+(Vec4 o) const { return {x + o.x, y + o.y, z + o.z, w + o.w}; }
  constexpr Vec4 operator-(Vec4 o) const { return {x - o.x, y - o.y, z - o.z, w - o.w}; }
  constexpr Vec4 operator*(float s) const { return {x * s, y * s, z * s, w * s}; }
  // Equal means closer than 1e-5 across all four components, so equality isn't transitive and
  // doesn't suit hashing.
  bool operator==(Vec4 o) const { return (*this - o).SqrMagnitude() < 1e-10f; }
  bool operator!=(Vec4 o) const { return !(*this == o); }
};

}  // namespace eng
