#pragma once
// How a tween interpolates a value type and measures the distance between two
// values (for speed-based tweens). Specialise for further types next to them.
#include <cmath>

#include "engine/math/Color.h"
#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

template <class T>
struct TweenValueTraits;

template <>
struct TweenValueTraits<float> {
  static float Lerp(float a, float b, float t) { return a + (b - a) * t; }
  static float Add(float a, float b) { return a + b; }
  static float Sub(float a, float b) { return a - b; }
  static float Scale(float a, float s) { return a * s; }
  static float Distance(float a, float b) { return std::fabs(b - a); }
};

// Vector-like types: componentwise interpolation, distance as the length of the difference.
template <class V>
struct VectorTweenTraits {
  static V Lerp(V a, V b, float t) { return a + (b - a) * t; }
  static V Add(V a, V b) { return a + b; }
  static V Sub(V a, V b) { return a - b; }
  static V Scale(V a, float s) { return a * s; }
};

template <>
struct TweenValueTraits<Vec2> : VectorTweenTraits<Vec2> {
  static float Distance(Vec2 a, Vec2 b) { return Vec2::Distance(a, b); }
};

template <>
struct TweenValueTraits<Vec3> : VectorTweenTraits<Vec3> {
  static float Distance(Vec3 a, Vec3 b) { return Vec3::Distance(a, b); }
};

template <>
struct TweenValueTraits<Color> : VectorTweenTraits<Color> {
  static float Distance(Color a, Color b) {
    Color d = b - a;
    return std::sqrt(d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a);
  }
};

}  // namespace eng
