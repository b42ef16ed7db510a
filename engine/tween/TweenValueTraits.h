#pragma once
// How a tween interpolates a value type and measures the distance between two
// values (for speed-based tweens). Specialise for further types next to them.
#include <cmath>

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

}  // namespace eng
