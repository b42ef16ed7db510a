#pragma once
// A move along waypoints, straight or on a Catmull-Rom curve, at constant
// speed along the path. The path starts at the position the tween starts from
// (waypoint 0); OnWaypointChange(i) fires as waypoint i is reached.
#include <functional>
#include <vector>

#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenModes.h"

namespace eng {

class PathTweenCore : public TweenCore {
 public:
  PathTweenCore(std::function<Vec3()> getter, std::function<void(Vec3)> setter, std::vector<Vec3> waypoints,
                PathType type, int resolution);

  // Orientation: look at the point lookAhead (fraction of the path) ahead; < 0 = off.
  float lookAhead = -1.0f;
  Vec3 up = Vec3::Up();
  std::function<void(Quat)> setRotation;

  float Length() const { return distances_.empty() ? 0.0f : distances_.back(); }
  Vec3 PointAt(float fraction) const;  // valid after startup

 protected:
  void Startup() override;
  void Apply(float eased, int loopIndex, bool backwards) override;

 private:
  Vec3 Evaluate(std::size_t sample, float frac) const;
  Vec3 CurvePoint(std::size_t segment, float u) const;

  std::function<Vec3()> getter_;
  std::function<void(Vec3)> setter_;
  std::vector<Vec3> waypoints_;
  PathType type_;
  int resolution_;
  std::vector<Vec3> points_;      // start + waypoints
  std::vector<Vec3> samples_;     // polyline used for length and speed
  std::vector<float> distances_;  // cumulative length at each sample
  int lastWaypoint_ = -1;
  int lastLoop_ = -1;
};

}  // namespace eng
