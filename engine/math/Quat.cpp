/*
 * Builds, combines and reads back rotations stored as quaternions, converting to and from degrees
 * at the edges. The builders return unit quaternions or pass their result through Normalized, and
 * the vector product relies on that unit length. A quaternion and its negation are the same
 * rotation, so Angle, equality and the interpolations ignore or flip the sign. Input without a
 * usable direction or length gives the identity rather than NaN.
 */
#include "engine/math/Quat.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {
namespace {

float WrapDegrees(float d) {
  // fmod keeps the sign, so -90 stays -90 and the next step makes it 270.
  d = std::fmod(d, 360.0f);
  if (d < 0) d += 360.0f;
  // A tiny negative such as -1e-9 plus 360 rounds to exactly 360.
  if (d >= 360.0f) d -= 360.0f;
  // Snap values a hair below 360 (rounding) to 0.
  if (360.0f - d < 1e-4f) d = 0.0f;
  return d;
}

// Takes the matrix row by row; it must be a pure rotation. Each branch solves first for a
// component that is surely not small, since s is four times that component and divides the others.
// The identity has trace 3, so s = 4 and w = 1; a half turn about x has trace -1 and takes the m00
// branch, giving x = 1.
Quat FromMatrix(float m00, float m01, float m02, float m10, float m11, float m12, float m20, float m21,
                float m22) {
  Quat q;
  float trace = m00 + m11 + m22;
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2;
    q.w = 0.25f * s;
    q.x = (m21 - m12) / s;
    q.y = (m02 - m20) / s;
    q.z = (m10 - m01) / s;
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2;
    q.w = (m21 - m12) / s;
    q.x = 0.25f * s;
    q.y = (m01 + m10) / s;
    q.z = (m02 + m20) / s;
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2;
    q.w = (m02 - m20) / s;
    q.x = (m01 + m10) / s;
    q.y = 0.25f * s;
    q.z = (m12 + m21) / s;
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2;
    q.w = (m10 - m01) / s;
    q.x = (m02 + m20) / s;
    q.y = (m12 + m21) / s;
    q.z = 0.25f * s;
  }
  return q.Normalized();
}

}  // namespace

Quat Quat::Euler(Vec3 d) {
  float hx = d.x * Mathf::Deg2Rad * 0.5f, hy = d.y * Mathf::Deg2Rad * 0.5f, hz = d.z * Mathf::Deg2Rad * 0.5f;
  Quat qx{std::sin(hx), 0, 0, std::cos(hx)};
  Quat qy{0, std::sin(hy), 0, std::cos(hy)};
  Quat qz{0, 0, std::sin(hz), std::cos(hz)};
  // z first, then x, then y.
  return qy * qx * qz;
}

Quat Quat::AngleAxis(float degrees, Vec3 axis) {
  Vec3 n = axis.Normalized();
  // Normalized returns zero for an axis too short to have a direction.
  if (n.SqrMagnitude() == 0) return Identity();
  float h = degrees * Mathf::Deg2Rad * 0.5f;
  float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

Quat Quat::LookRotation(Vec3 forward, Vec3 up) {
  Vec3 z = forward.Normalized();
  if (z.SqrMagnitude() == 0) return Identity();
  Vec3 x = Vec3::Cross(up, z).Normalized();
  if (x.SqrMagnitude() == 0) {
    // Forward parallel to up: pick any perpendicular right axis.
    x = Vec3::Cross(std::fabs(z.y) < 0.999f ? Vec3::Up() : Vec3::Right(), z).Normalized();
  }
  // Both inputs are perpendicular unit vectors, so y needs no normalizing. The three axes become
  // the matrix columns.
  Vec3 y = Vec3::Cross(z, x);
  return FromMatrix(x.x, y.x, z.x, x.y, y.y, z.y, x.z, y.z, z.z);
}

Quat Quat::FromToRotation(Vec3 from, Vec3 to) {
  Vec3 a = from.Normalized(), b = to.Normalized();
  float d = Vec3::Dot(a, b);
  if (d >= 1.0f - 1e-6f) return Identity();
  // Opposite directions have a zero cross product and so no axis of their own: any axis
  // perpendicular to a serves for the half turn. Right fails when a lies along x, hence the second
  // try with Up.
  if (d <= -1.0f + 1e-6f) {
    Vec3 axis = Vec3::Cross(Vec3::Right(), a);
    if (axis.SqrMagnitude() < 1e-6f) axis = Vec3::Cross(Vec3::Up(), a);
    return AngleAxis(180.0f, axis);
  }
  Vec3 c = Vec3::Cross(a, b);
  // The cross product has length sin and w is 1 + cos, which normalizes to the sine and cosine of
  // half the angle. For 90 degrees both are 1 before and about 0.707 after.
  return Quat{c.x, c.y, c.z, 1.0f + d}.Normalized();
}

Quat Quat::Inverse(Quat q) {
  float n = Dot(q, q);
  if (n <= 0) return Identity();
  // Dividing the conjugate by the squared length also inverts quaternions that are not of unit
  // length.
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

float Quat::Angle(Quat a, Quat b) {
  float d = std::fabs(Dot(a, b));
  // Rotations closer than about 0.16 degrees count as equal, which makes RotateTowards land
  // exactly on its target.
  if (d > 1.0f - 1e-6f) return 0.0f;
  return std::acos(std::fmin(d, 1.0f)) * 2.0f * Mathf::Rad2Deg;
}

Quat Quat::SlerpUnclamped(Quat a, Quat b, float t) {
  float d = Dot(a, b);
  // Negating b keeps its rotation but takes the shorter arc.
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  // For nearly equal rotations sin(th) approaches 0 and would spoil the weights, so a straight
  // blend replaces the arc.
  if (d > 0.9995f)
    return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
        .Normalized();
  float th = std::acos(d);
  float s = std::sin(th);
  float wa = std::sin((1 - t) * th) / s, wb = std::sin(t * th) / s;
  return Quat{a.x * wa + b.x * wb, a.y * wa + b.y * wb, a.z * wa + b.z * wb, a.w * wa + b.w * wb}
      .Normalized();
}

Quat Quat::Slerp(Quat a, Quat b, float t) {
  return SlerpUnclamped(a, b, Mathf::Clamp01(t));
}

Quat Quat::Lerp(Quat a, Quat b, float t) {
  t = Mathf::Clamp01(t);
  if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
  return Quat{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t}
      .Normalized();
}

Quat Quat::RotateTowards(Quat from, Quat to, float maxDegrees) {
  float angle = Angle(from, to);
  if (angle == 0.0f) return to;
  // With 90 degrees to go and maxDegrees 30, t is 1/3. The limit of 1 prevents overshooting; a
  // negative maxDegrees turns away from the target.
  return SlerpUnclamped(from, to, std::fmin(1.0f, maxDegrees / angle));
}

Vec3 Quat::EulerAngles() const {
  Quat q = Normalized();
  // Rotation matrix R = Ry * Rx * Rz; elements used below.
  float m01 = 2 * (q.x * q.y - q.w * q.z);
  float m02 = 2 * (q.x * q.z + q.w * q.y);
  float m10 = 2 * (q.x * q.y + q.w * q.z);
  float m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  float m12 = 2 * (q.y * q.z - q.w * q.x);
  float m20 = 2 * (q.x * q.z - q.w * q.y);
  float m00 = 1 - 2 * (q.y * q.y + q.z * q.z);
  float m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float sx = Mathf::Clamp(-m12, -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::fabs(sx) < 0.9999f) {
    y = std::atan2(m02, m22);
    z = std::atan2(m10, m11);
  } else {
    // Looking straight up or down, y and z turn about the same axis and can't be told apart, so z
    // is fixed at 0 and y takes the whole turn: Euler(90, 50, 20) reads back as (90, 30, 0).
    z = 0;
    y = std::atan2(-m20, m00);
    (void)m01;
  }
  return {WrapDegrees(x * Mathf::Rad2Deg), WrapDegrees(y * Mathf::Rad2Deg), WrapDegrees(z * Mathf::Rad2Deg)};
}

Quat Quat::Normalized() const {
  float n = std::sqrt(x * x + y * y + z * z + w * w);
  if (n < 1e-12f) return Identity();
  return {x / n, y / n, z / n, w / n};
}

// The right operand is applied first: (a * b) * v equals a * (b * v).
Quat Quat::operator*(Quat o) const {
  return {w * o.x + x * o.w + y * o.z - z * o.y, w * o.y - x * o.z + y * o.w + z * o.x,
          w * o.z + x * o.y - y * o.x + z * o.w, w * o.w - x * o.x - y * o.y - z * o.z};
}

Vec3 Quat::operator*(Vec3 v) const {
  // v' = v + 2w (q x v) + 2 q x (q x v)
  Vec3 u{x, y, z};
  Vec3 t = Vec3::Cross(u, v) * 2.0f;
  return v + t * w + Vec3::Cross(u, t);
}

bool Quat::operator==(Quat o) const {
  return std::fabs(Dot(*this, o)) > 1.0f - 1e-6f;
}

}  // namespace eng
