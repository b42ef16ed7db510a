/*
 * Computes the offsets of punch and shake motions as pure functions of progress. A punch is
 * evaluated directly from its formula, while a shake needs two steps: ShakePoints draws the random
 * points once, then ShakeOffset reads positions along them. The caller keeps the points between
 * calls.
 */
#include "engine/tween/TweenShapes.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace eng::tweenshapes {

Vec3 PunchOffset(Vec3 punch, float t, int vibrato, float elasticity) {
  t = std::clamp(t, 0.0f, 1.0f);
  if (t >= 1.0f) return {};
  const float halfSwings = static_cast<float>(std::max(1, vibrato));
  float s = std::sin(std::numbers::pi_v<float> * halfSwings * t);
  // With vibrato 4, t = 0.125 is the first peak, 0.875 of the punch; the second half-swing is
  // negative and scaled by elasticity.
  if (s < 0.0f) s *= std::clamp(elasticity, 0.0f, 1.0f);
  return punch * (s * (1.0f - t));
}

std::vector<Vec3> ShakePoints(float duration, Vec3 strength, int vibrato, float randomness, bool fadeOut,
                              const std::function<Vec3()>& unitSphere) {
  // At least two segments, so one point lies between the zero ends: vibrato 10 over 0.5 seconds
  // gives 5 segments and 6 points.
  const int count =
      std::max(2, static_cast<int>(std::lround(std::max(1, vibrato) * std::max(0.0f, duration))));
  const float spread = std::clamp(randomness, 0.0f, 180.0f) / 90.0f;
  std::vector<Vec3> points(static_cast<std::size_t>(count) + 1);
  Vec3 dir = unitSphere ? unitSphere().Normalized() : Vec3::Right();
  if (dir.SqrMagnitude() < 1e-6f) dir = Vec3::Right();
  for (int i = 1; i < count; ++i) {
    Vec3 jitter = unitSphere ? unitSphere() : Vec3{};
    Vec3 next = (dir * -1.0f + jitter * spread).Normalized();
    // Jitter can cancel the reversed direction almost completely; a plain reversal then keeps the
    // shake moving.
    if (next.SqrMagnitude() < 1e-6f) next = dir * -1.0f;
    dir = next;
    const float fade = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(count) : 1.0f;
    points[static_cast<std::size_t>(i)] = Vec3::Scale(dir, strength) * fade;
  }
  return points;
}

Vec3 ShakeOffset(const std::vector<Vec3>& points, float t, bool snapping) {
  if (points.size() < 2) return {};
  t = std::clamp(t, 0.0f, 1.0f);
  const float scaled = t * static_cast<float>(points.size() - 1);
  // At t = 1 the floor is the last point, which has no successor; the cap picks the last segment
  // with fraction 1.
  const std::size_t i = std::min(points.size() - 2, static_cast<std::size_t>(std::floor(scaled)));
  Vec3 v = Vec3::LerpUnclamped(points[i], points[i + 1], scaled - static_cast<float>(i));
  if (snapping) v = {std::round(v.x), std::round(v.y), std::round(v.z)};
  return v;
}

}  // namespace eng::tweenshapes
