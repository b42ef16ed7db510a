/*
 * Moves a position along a polyline or Catmull-Rom curve at even speed. Startup builds the control
 * points, samples the path and sums the sample distances. PointAt turns a fraction of the length
 * into a sample and a remainder, which Evaluate and CurvePoint turn into a position. Apply needs
 * those tables and does nothing before Startup; it writes the position first, then the optional
 * rotation, then fires the waypoint callbacks.
 */
#include "engine/tween/PathTweenCore.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/log/Log.h"

namespace eng {

PathTweenCore::PathTweenCore(std::function<Vec3()> getter, std::function<void(Vec3)> setter,
                             std::vector<Vec3> waypoints, PathType type, int resolution)
    : getter_(std::move(getter)),
      setter_(std::move(setter)),
      waypoints_(std::move(waypoints)),
      type_(type),
      resolution_(std::max(1, resolution)) {}

// Catmull-Rom segment from p1 (u = 0) to p2 (u = 1). At the two ends of the path the missing
// neighbour is replaced by the end point itself.
Vec3 PathTweenCore::CurvePoint(std::size_t segment, float u) const {
  const std::size_t last = points_.size() - 1;
  const Vec3 p1 = points_[segment];
  const Vec3 p2 = points_[std::min(segment + 1, last)];
  if (type_ == PathType::Linear) return Vec3::LerpUnclamped(p1, p2, u);
  const Vec3 p0 = segment == 0 ? p1 : points_[segment - 1];
  const Vec3 p3 = segment + 2 <= last ? points_[segment + 2] : p2;
  const float u2 = u * u, u3 = u2 * u;
  return (p1 * 2.0f + (p2 - p0) * u + (p0 * 2.0f - p1 * 5.0f + p2 * 4.0f - p3) * u2 +
          (p1 * 3.0f - p0 - p2 * 3.0f + p3) * u3) *
         0.5f;
}

void PathTweenCore::Startup() {
  if (isFrom) {
    Log::Warning("Path tween: From() is not supported, playing forwards");
    isFrom = false;
  }
  const Vec3 start = getter_ ? getter_() : Vec3{};
  points_.assign(1, start);
  for (Vec3 w : waypoints_) points_.push_back(relative ? start + w : w);
  const int perSegment = type_ == PathType::Linear ? 1 : resolution_;
  samples_.clear();
  distances_.clear();
  // Waypoint w lands on sample w * perSegment, which Apply relies on: two segments at resolution
  // 10 give 21 samples, with waypoint 1 at index 10.
  for (std::size_t s = 0; s + 1 < points_.size(); ++s) {
    for (int k = 0; k < perSegment; ++k) {
      samples_.push_back(CurvePoint(s, static_cast<float>(k) / static_cast<float>(perSegment)));
    }
  }
  samples_.push_back(points_.back());
  distances_.push_back(0.0f);
  for (std::size_t i = 1; i < samples_.size(); ++i) {
    distances_.push_back(distances_.back() + Vec3::Distance(samples_[i - 1], samples_[i]));
  }
  // duration holds a speed until here, so this must follow the distance sums: length 10 at speed 5
  // gives 2 seconds.
  if (speedBased) {
    const float speed = duration;
    duration = speed > 0.0f ? Length() / speed : 0.0f;
  }
}

Vec3 PathTweenCore::Evaluate(std::size_t sample, float frac) const {
  if (sample + 1 >= samples_.size()) return samples_.back();
  if (type_ == PathType::Linear) return Vec3::LerpUnclamped(samples_[sample], samples_[sample + 1], frac);
  // Sample 23 with frac 0.5 at resolution 10 is segment 2, u = 0.35.
  const std::size_t segment = sample / static_cast<std::size_t>(resolution_);
  const float u = (static_cast<float>(sample % static_cast<std::size_t>(resolution_)) + frac) /
                  static_cast<float>(resolution_);
  return CurvePoint(segment, u);
}

Vec3 PathTweenCore::PointAt(float fraction) const {
  if (samples_.empty()) return {};
  if (samples_.size() == 1 || Length() <= 0.0f) return samples_.front();
  fraction = std::clamp(fraction, 0.0f, 1.0f);
  const float d = fraction * Length();
  // With distances 0, 3, 10 and d = 6.5 this finds i = 1, halfway through its span. Of repeated
  // distances the last is taken, so doubled waypoints add no pause.
  auto it = std::upper_bound(distances_.begin(), distances_.end(), d);
  std::size_t i = it == distances_.begin() ? 0 : static_cast<std::size_t>(it - distances_.begin()) - 1;
  if (i + 1 >= samples_.size()) return samples_.back();
  const float span = distances_[i + 1] - distances_[i];
  return Evaluate(i, span > 0.0f ? (d - distances_[i]) / span : 0.0f);
}

void PathTweenCore::Apply(float eased, int loopIndex, bool backwards) {
  if (samples_.empty()) return;
  const float f = std::clamp(eased, 0.0f, 1.0f);
  const Vec3 pos = PointAt(f);
  if (setter_) setter_(pos);
  if (setRotation && lookAhead >= 0.0f) {
    Vec3 dir = PointAt(std::min(1.0f, f + std::max(lookAhead, 0.0001f))) - pos;
    // At the end of the path there is nothing ahead, so the direction comes from just behind.
    if (dir.SqrMagnitude() < 1e-10f) dir = pos - PointAt(std::max(0.0f, f - std::max(lookAhead, 0.0001f)));
    if (backwards) dir = dir * -1.0f;
    if (dir.SqrMagnitude() >= 1e-10f) setRotation(Quat::LookRotation(dir, up));
  }
  // A new loop reports its waypoints again, starting from 0.
  if (loopIndex != lastLoop_) {
    lastLoop_ = loopIndex;
    lastWaypoint_ = -1;
  }
  if (!applyFires || !onWaypointChange || backwards) return;
  const std::size_t perSegment = type_ == PathType::Linear ? 1 : static_cast<std::size_t>(resolution_);
  const float d = f * Length();
  int reached = 0;
  for (std::size_t w = 1; w < points_.size(); ++w) {
    if (distances_[w * perSegment] <= d + 1e-5f) reached = static_cast<int>(w);
  }
  // A long step can pass several waypoints; each is reported in order until a callback kills the
  // tween.
  while (lastWaypoint_ < reached && !killed) {
    ++lastWaypoint_;
    const int index = lastWaypoint_;
    auto callback = onWaypointChange;
    Fire([callback, index] { callback(index); });
  }
}

}  // namespace eng
