/*
 * Rounds, converts, wraps and compares numbers by the platform's rules. Rounding to an integer
 * type first settles halves in double and then goes through one saturating cast, while the angle
 * and interpolation helpers build on the class's clamping and sign functions.
 */
#include "engine/core/CompatMath.h"

#include <cmath>
#include <limits>

namespace eng {
namespace {

template <class I>
I Saturate(double v) {
  if (std::isnan(v)) return 0;
  // Compare against the first value past the range, exact in double.
  constexpr double kUpper = -static_cast<double>(std::numeric_limits<I>::min());
  constexpr double kLower = static_cast<double>(std::numeric_limits<I>::min());
  // For int64 the bound is 2^63, because the maximum itself has no exact double and casting 2^63
  // would be undefined.
  if (v >= kUpper) return std::numeric_limits<I>::max();
  if (v <= kLower) return std::numeric_limits<I>::min();
  return static_cast<I>(v);
}

}  // namespace

double CompatMath::RoundToEven(double v) {
  if (!std::isfinite(v)) return v;
  double r = std::round(v);  // halves away from zero
  // Halving first puts ties on even numbers: 2.5 gives 2 * round(1.25) = 2, and 3.5 gives 2 *
  // round(1.75) = 4.
  if (std::fabs(v - std::trunc(v)) == 0.5) r = 2.0 * std::round(v / 2.0);
  return r;
}

float CompatMath::RoundToEven(float v) {
  return static_cast<float>(RoundToEven(static_cast<double>(v)));
}

int CompatMath::RoundToInt(double v) {
  return Saturate<int>(RoundToEven(v));
}
std::int64_t CompatMath::RoundToLong(double v) {
  return Saturate<std::int64_t>(RoundToEven(v));
}
int CompatMath::ToInt(double v) {
  return Saturate<int>(v);
}
std::int64_t CompatMath::ToLong(double v) {
  return Saturate<std::int64_t>(v);
}

bool CompatMath::Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(1e-6f * scale, std::numeric_limits<float>::denorm_min() * 8.0f);
}

float CompatMath::Repeat(float t, float length) {
  if (length == 0.0f) return 0.0f;
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}

float CompatMath::DeltaAngle(float current, float target) {
  float delta = Repeat(target - current, 360.0f);
  // From 10 to 350 the wrapped difference is 340, which becomes -20, the shorter way round.
  if (delta > 180.0f) delta -= 360.0f;
  return delta;
}

float CompatMath::MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + Sign(target - current) * maxDelta;
}

float CompatMath::InverseLerp(float a, float b, float value) {
  if (a == b) return 0.0f;
  return Clamp01((value - a) / (b - a));
}

}  // namespace eng
