/*
 * Moves and turns transforms a little on each call, and computes points on straight and curved
 * paths. The turning functions are meant to be called once per frame: each takes the current
 * rotation, scales its speed by the frame time through Step and writes the new rotation back. The
 * curve functions touch no transform; the ones that return lists sample the single-point formulas
 * at even steps of t, from start to end inclusive.
 */
#include <cmath>

#include "core/util/Utility.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Transform.h"
#include "engine/time/Time.h"

namespace {

eng::Vec3 Flatten(eng::Vec3 v, Utility::Axis axis) {
  // The axis is used as an index, so the Axis values must match the vector's component order. With
  // Y cleared, a look direction stays level whatever the height difference.
  v[static_cast<int>(axis)] = 0.0f;
  return v;
}

float Step(float speed) {
  // For the Slerp calls this is a share of the remaining turn: speed 5 in a 0.02 s frame covers a
  // tenth of it, so the motion slows near the goal. ObjectRotator uses the same product as
  // degrees.
  return eng::Time::DeltaTime() * speed;
}

}  // namespace

void Utility::FollowAnchoredPosition(eng::RectTransform& edge, float fillAmount,
                                     const eng::RectTransform& fill, float endMargin, Axis axis) {
  const eng::Vec3 current = edge.LocalPosition();
  const eng::Rect rect = fill.GetRect();
  // Only the coordinate along the axis follows the fill: width 200 at 0.5 with margin 10 gives 90.
  // The other coordinate is kept, z becomes 0, and Axis::Z moves nothing.
  if (axis == Axis::Y) {
    edge.SetLocalPosition({current.x, rect.height * fillAmount - endMargin, 0.0f});
  } else if (axis == Axis::X) {
    edge.SetLocalPosition({rect.width * fillAmount - endMargin, current.y, 0.0f});
  }
}

void Utility::LookAt(eng::Transform& transform, eng::Quat targetRotation, float speed) {
  transform.SetRotation(eng::Quat::Slerp(transform.Rotation(), targetRotation, Step(speed)));
}

void Utility::LookAt(eng::Transform& transform, eng::Vec3 targetPoint, float speed, Axis axis) {
  const eng::Vec3 direction = Flatten(targetPoint - transform.Position(), axis);
  // Without a direction there is no rotation to look along, so the current one stays. This also
  // happens when the points differ only along the flattened axis.
  if (direction.SqrMagnitude() == 0.0f) return;
  transform.SetRotation(
      eng::Quat::Slerp(transform.Rotation(), eng::Quat::LookRotation(direction), Step(speed)));
}

void Utility::LookAt(eng::Transform& transform, const eng::Transform& target, eng::Vec3 offsetAngles,
                     float speed, Axis axis) {
  const eng::Vec3 direction = Flatten(target.Position() - transform.Position(), axis);
  if (direction.SqrMagnitude() == 0.0f) return;
  // Quaternion products depend on order; the offset must stay the right-hand factor, as in
  // FollowRotation.
  const eng::Quat goal = eng::Quat::LookRotation(direction) * eng::Quat::Euler(offsetAngles);
  transform.SetRotation(eng::Quat::Slerp(transform.Rotation(), goal, Step(speed)));
}

void Utility::FollowRotation(eng::Transform& transform, const eng::Transform& target, eng::Vec3 offsetAngles,
                             float speed) {
  const eng::Quat goal = target.Rotation() * eng::Quat::Euler(offsetAngles);
  transform.SetRotation(eng::Quat::Slerp(transform.Rotation(), goal, Step(speed)));
}

void Utility::ObjectRotator(eng::Transform& transform, float speed, Axis axis) {
  eng::Vec3 angles = transform.LocalEulerAngles();
  const int i = static_cast<int>(axis);
  // Keeps the angle from growing without end: 350 plus 20 becomes 10. fmod keeps the sign, so a
  // negative speed can give negative angles.
  angles[i] = std::fmod(angles[i] + Step(speed), 360.0f);
  transform.SetLocalEulerAngles(angles);
}

void Utility::ObjectRotator(eng::Transform& transform, float speed, Axis axis, eng::Vec3 offsetAngles) {
  const int i = static_cast<int>(axis);
  eng::Vec3 angles = offsetAngles;
  angles[i] += std::fmod(transform.LocalEulerAngles()[i] + Step(speed), 360.0f);
  transform.SetLocalEulerAngles(angles);
}

eng::Vec3 Utility::CalculateLinearCurve(float t, eng::Vec3 start, eng::Vec3 end) {
  // t is not clamped; values outside 0..1 continue the line past its ends.
  return start + (end - start) * t;
}

eng::Vec3 Utility::CalculateBazierCurve(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2) {
  // The weights add up to 1 for every t, so t = 0 gives p0 and t = 1 gives p2 exactly.
  const float u = 1.0f - t;
  return p0 * (u * u) + p1 * (2.0f * u * t) + p2 * (t * t);
}

eng::Vec3 Utility::CalculateCubicCurve(float t, eng::Vec3 p0, eng::Vec3 p1, eng::Vec3 p2, eng::Vec3 p3) {
  const float u = 1.0f - t;
  return p0 * (u * u * u) + p1 * (3.0f * u * u * t) + p2 * (3.0f * u * t * t) + p3 * (t * t * t);
}

std::vector<eng::Vec3> Utility::CalculateLinearCurve(eng::Vec3 start, eng::Vec3 end, int smoothPoints) {
  std::vector<eng::Vec3> points;
  // The count is of segments, not points: 4 gives five points at t = 0, 0.25, 0.5, 0.75 and 1. At
  // least one segment is needed, or the division below would be by zero.
  if (smoothPoints < 1) smoothPoints = 1;
  for (int i = 0; i <= smoothPoints; ++i) {
    points.push_back(
        CalculateLinearCurve(static_cast<float>(i) / static_cast<float>(smoothPoints), start, end));
  }
  return points;
}

std::vector<eng::Vec3> Utility::CalculateLinearCurve(eng::Vec3 start, const eng::Transform& end,
                                                     int smoothPoints) {
  return CalculateLinearCurve(start, end.Position(), smoothPoints);
}

std::vector<eng::Vec3> Utility::CalculateBeziarCurve(eng::Vec3 start, const eng::Transform& end,
                                                     int smoothPoints, float bazierCurveHeight) {
  const eng::Vec3 target = end.Position();
  // The height is added to the target's y, and x is 0 whatever the endpoints are. The curve is
  // pulled towards this point without reaching it: with both ends at y 0 and height 4, the middle
  // is at 2.
  const eng::Vec3 control{0.0f, target.y + bazierCurveHeight, (start.z + target.z) / 2.0f};
  std::vector<eng::Vec3> points;
  if (smoothPoints < 1) smoothPoints = 1;
  for (int i = 0; i <= smoothPoints; ++i) {
    points.push_back(CalculateBazierCurve(static_cast<float>(i) / static_cast<float>(smoothPoints), start,
                                          control, target));
  }
  return points;
}

std::vector<eng::Vec3> Utility::CalculateCubicBeziarCurve(eng::Vec3 start, const eng::Transform& end,
                                                          int smoothPoints, float bazierCurveHeight) {
  const eng::Vec3 target = end.Position();
  // Two raised control points, one above each end's z, give a fuller arc than the single one: ends
  // at y 0 and height 4 put the middle at 3.
  const eng::Vec3 first{0.0f, target.y + bazierCurveHeight, start.z};
  const eng::Vec3 second{0.0f, target.y + bazierCurveHeight, target.z};
  std::vector<eng::Vec3> points;
  if (smoothPoints < 1) smoothPoints = 1;
  for (int i = 0; i <= smoothPoints; ++i) {
    points.push_back(CalculateCubicCurve(static_cast<float>(i) / static_cast<float>(smoothPoints), start,
                                         first, second, target));
  }
  return points;
}
