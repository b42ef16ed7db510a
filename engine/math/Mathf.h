/*
 * Works on plain numbers without state, in static functions that build on each other. Clamp01
 * limits the weight in the interpolations other than LerpUnclamped, and Repeat carries PingPong
 * and DeltaAngle, which in turn serves LerpAngle. A NaN passes through Clamp unchanged, because
 * both of its comparisons fail.
 */
#pragma once
// Float helpers of the engine's math: degrees, clamping, interpolation and the
// engine's approximate comparison.
#include <algorithm>
#include <cmath>

namespace eng {

struct Mathf {
  static constexpr float Pi = 3.14159265358979323846f;
  static constexpr float Deg2Rad = Pi / 180.0f;
  static constexpr float Rad2Deg = 180.0f / Pi;
  static constexpr float Epsilon = 1.401298e-45f;

  static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Equal ends give 0 instead of a division by zero. Reversed ends work too: (10, 0, 2.5) gives
  // 0.75.
  static float InverseLerp(float a, float b, float v) { return a != b ? Clamp01((v - a) / (b - a)) : 0.0f; }
  // Sign of zero is one.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  // Equal within max(1e-6 * max(|a|, |b|), 8 * epsilon).
  static bool Approximately(float a, float b) {
    // The Epsilon term lets two zeros pass the strict comparison, as the relative part is then 0.
    return std::fabs(b - a) < std::max(1e-6f * std::max(std::fabs(a), std::fabs(b)), Epsilon * 8.0f);
  }
  static float Repeat(float t, float length) {
    // Floor wraps negatives upward: t = -30 with length 360 gives 330. The clamp catches rounding
    // just outside the range.
    return Clamp(t - std::floor(t / length) * length, 0.0f, length);
  }
  static float PingPong(float t, float length) {
    t = Repeat(t, length * 2.0f);
    // With length 3, t = 5 folds back to 3 - |5 - 3| = 1.
    return length - std::fabs(t - length);
  }
  // Shortest signed difference between two angles in degrees, in [-180, 180].
  static float DeltaAngle(float current, float target) {
    float d = Repeat(target - current, 360.0f);
    // From 10 to 350 the wrapped difference is 340, which becomes -20.
    if (d > 180.0f) d -= 360.0f;
    return d;
  }
  static float LerpAngle(float a, float b, float t) { return a + DeltaAngle(a, b) * Clamp01(t); }
  static float MoveTowards(float current, float target, float maxDelta) {
    if (std::fabs(target - current) <= maxDelta) return target;
    return current + Sign(target - current) * maxDelta;
  }
  static float SmoothStep(float from, float to, float t) {
    t = Clamp01(t);
    t = -2.0f * t * t * t + 3.0f * t * t;
    return to * t + from * (1.0f - t);
  }
};

}  // namespace eng
