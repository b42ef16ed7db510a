#pragma once
// Number rules of the platform the game was designed on, where they differ
// from plain C++: rounding half to even, casts that saturate instead of being
// undefined, Sign(0) = 1, and the engine's float comparison.
#include <cstdint>

namespace eng {

class CompatMath {
 public:
  // Nearest integer value, halves to the even neighbour (2.5 → 2, 3.5 → 4).
  static double RoundToEven(double v);
  static float RoundToEven(float v);
  // RoundToEven, then a saturating conversion.
  static int RoundToInt(double v);
  static std::int64_t RoundToLong(double v);
  // Truncation toward zero that saturates at the ends of the range; NaN gives 0.
  static int ToInt(double v);
  static std::int64_t ToLong(double v);

  // |b − a| below the larger of 1e-6 · max(|a|, |b|) and 8 × the smallest positive float.
  static bool Approximately(float a, float b);
  // 1 for v >= 0 (also 0), −1 otherwise.
  static float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
  static float Clamp(float v, float min, float max) { return v < min ? min : (v > max ? max : v); }
  static float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
  // t wrapped into [0, length).
  static float Repeat(float t, float length);
  // Shortest signed difference of two angles in degrees, in (−180, 180].
  static float DeltaAngle(float current, float target);
  // Moves current toward target by at most maxDelta, never past it.
  static float MoveTowards(float current, float target, float maxDelta);
  // Lerp clamps t to [0, 1]; LerpUnclamped does not.
  static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
  static float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
  // Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
  static float InverseLerp(float a, float b, float value);
};

}  // namespace eng
