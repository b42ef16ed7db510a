/*
 * Float colour with component-wise arithmetic on all four channels, alpha included. Nothing clamps
 * the results to 0..1, so sums and products may leave that range.
 */
#pragma once
#include "engine/math/Vec4.h"

namespace eng {

// Linear RGBA colour, components 0..1.
struct Color {
  float r = 0, g = 0, b = 0, a = 1;

  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }
  // Green is 235/255 and blue 4/255, a slightly warm yellow rather than {1, 1, 0}.
  static constexpr Color Yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
  static constexpr Color Gray() { return {0.5f, 0.5f, 0.5f, 1}; }
  // From 0..255 bytes.
  static constexpr Color FromBytes(int r, int g, int b, int a = 255) {
    // Only scales, with no gamma conversion or clamping: 128 becomes about 0.502, and 300 would
    // give more than 1.
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
  }

  // A t outside 0..1 extrapolates: going from 0 to 1 with t = 1.5 gives 1.5.
  static Color LerpUnclamped(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  // Limits t, not the colours, so the result stays between x and y.
  static Color Lerp(Color x, Color y, float t) { return LerpUnclamped(x, y, t < 0 ? 0 : (t > 1 ? 1 : t)); }
  Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  Vec4 ToVec4() const { return {r, g, b, a}; }

  // Alpha is added too: two opaque colours sum to an alpha of 2.
  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  // Follows Vec4's equality, so any change to that comparison changes this one.
  bool operator==(Color o) const { return ToVec4() == o.ToVec4(); }
  bool operator!=(Color o) const { return !(*this == o); }
};

}  // namespace eng
