#pragma once
// Rotations. Euler angles are in degrees and applied z first, then x, then y
// (left-handed, y up, z forward); EulerAngles() reads back in 0..360.
#include "engine/math/Vec3.h"

namespace eng {

struct Quat {
  float x = 0, y = 0, z = 0, w = 1;

  constexpr Quat() = default;
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  static constexpr Quat Identity() { return {0, 0, 0, 1}; }
  static Quat Euler(Vec3 degrees);
  static Quat Euler(float x, float y, float z) { return Euler(Vec3{x, y, z}); }
  static Quat AngleAxis(float degrees, Vec3 axis);
  // Rotation whose forward (z) is `forward` and whose up is as close to `up` as possible.
  static Quat LookRotation(Vec3 forward, Vec3 up = Vec3::Up());
  static Quat FromToRotation(Vec3 from, Vec3 to);
  static Quat Inverse(Quat q);
  static float Dot(Quat a, Quat b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations.
  static float Angle(Quat a, Quat b);
  static Quat Slerp(Quat a, Quat b, float t);
  static Quat SlerpUnclamped(Quat a, Quat b, float t);
  static Quat Lerp(Quat a, Quat b, float t);
  static Quat RotateTowards(Quat from, Quat to, float maxDegrees);

  // Euler angles in degrees, each in [0, 360).
  Vec3 EulerAngles() const;
  Quat Normalized() const;

  Quat operator*(Quat o) const;
  Vec3 operator*(Vec3 v) const;
  // Approximate equality of the rotations (dot above 1 - 1e-6).
  bool operator==(Quat o) const;
  bool operator!=(Quat o) const { return !(*this == o); }
};

}  // namespace eng
