/*
 * Builds and applies 4x4 transforms for column vectors, so in a product the right-hand matrix acts
 * first. The builders start from the identity and overwrite only the cells that differ.
 * Determinant and Inverse share the 2x2 minors from MinorsOf. Points can go through the full
 * projective path or the cheaper affine one, while MultiplyVector leaves out translation.
 */
#include "engine/math/Mat4.h"

#include <cmath>

#include "engine/math/Mathf.h"

namespace eng {

namespace {

// The 2x2 minors of the top two rows (s) and of the bottom two rows (c): the determinant and the
// inverse are both built from them.
struct Minors {
  float s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5;

  // Expansion along the top two rows: each s is paired with the c made of the other two columns,
  // so s0 (columns 0 and 1) meets c5 (columns 2 and 3).
  float Determinant() const { return s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0; }
};

// s0 to s5 take the column pairs 01, 02, 03, 12, 13, 23 from rows 0 and 1; c0 to c5 take the same
// pairs from rows 2 and 3.
Minors MinorsOf(const float (&a)[4][4]) {
  Minors n;
  n.s0 = a[0][0] * a[1][1] - a[1][0] * a[0][1];
  n.s1 = a[0][0] * a[1][2] - a[1][0] * a[0][2];
  n.s2 = a[0][0] * a[1][3] - a[1][0] * a[0][3];
  n.s3 = a[0][1] * a[1][2] - a[1][1] * a[0][2];
  n.s4 = a[0][1] * a[1][3] - a[1][1] * a[0][3];
  n.s5 = a[0][2] * a[1][3] - a[1][2] * a[0][3];
  n.c5 = a[2][2] * a[3][3] - a[3][2] * a[2][3];
  n.c4 = a[2][1] * a[3][3] - a[3][1] * a[2][3];
  n.c3 = a[2][1] * a[3][2] - a[3][1] * a[2][2];
  n.c2 = a[2][0] * a[3][3] - a[3][0] * a[2][3];
  n.c1 = a[2][0] * a[3][2] - a[3][0] * a[2][2];
  n.c0 = a[2][0] * a[3][1] - a[3][0] * a[2][1];
  return n;
}

}  // namespace

Mat4 Mat4::Translate(Vec3 t) {
  Mat4 r;
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

Mat4 Mat4::Scale(Vec3 s) {
  Mat4 r;
  r.m[0][0] = s.x;
  r.m[1][1] = s.y;
  r.m[2][2] = s.z;
  return r;
}

// Expects a unit quaternion and uses the same formula as Mat3::Rotation, so the two must stay in
// step.
Mat4 Mat4::Rotate(Quat q) {
  Mat4 r;
  float xx = q.x * q.x, yy = q.y * q.y, zz = q.z * q.z;
  float xy = q.x * q.y, xz = q.x * q.z, yz = q.y * q.z;
  float wx = q.w * q.x, wy = q.w * q.y, wz = q.w * q.z;
  r.m[0][0] = 1 - 2 * (yy + zz);
  r.m[0][1] = 2 * (xy - wz);
  r.m[0][2] = 2 * (xz + wy);
  r.m[1][0] = 2 * (xy + wz);
  r.m[1][1] = 1 - 2 * (xx + zz);
  r.m[1][2] = 2 * (yz - wx);
  r.m[2][0] = 2 * (xz - wy);
  r.m[2][1] = 2 * (yz + wx);
  r.m[2][2] = 1 - 2 * (xx + yy);
  return r;
}

// Equals Translate(t) * Rotate(q) * Scale(s) without the full products. Scaling whole columns
// applies the scale before the rotation: with no rotation, s.x = 2 and t.x = 5, the point x = 1
// goes to 7.
Mat4 Mat4::TRS(Vec3 t, Quat q, Vec3 s) {
  Mat4 r = Rotate(q);
  for (int row = 0; row < 3; ++row) {
    r.m[row][0] *= s.x;
    r.m[row][1] *= s.y;
    r.m[row][2] *= s.z;
  }
  r.m[0][3] = t.x;
  r.m[1][3] = t.y;
  r.m[2][3] = t.z;
  return r;
}

// fov is the full vertical angle in degrees; 90 gives cot = 1. The view looks down -z, with z = -n
// mapped to -1 and z = -f to 1 after the divide. n and f must differ and aspect must not be zero.
Mat4 Mat4::Perspective(float fov, float aspect, float n, float f) {
  Mat4 r;
  float cot = 1.0f / std::tan(fov * Mathf::Deg2Rad / 2);
  r.m[0][0] = cot / aspect;
  r.m[1][1] = cot;
  r.m[2][2] = -(f + n) / (f - n);
  r.m[2][3] = -2 * f * n / (f - n);
  // Puts -z into w, which makes the later divide shrink distant points; the identity's 1 in the
  // corner must go to 0 for that.
  r.m[3][2] = -1;
  r.m[3][3] = 0;
  return r;
}

// Maps the box to -1..1 on each axis, so opposite sides must differ. With l = 0 and r_ = 800 the
// scale is 0.0025 and the offset -1, so x = 800 lands on 1.
Mat4 Mat4::Ortho(float l, float r_, float b, float t, float n, float f) {
  Mat4 r;
  r.m[0][0] = 2 / (r_ - l);
  r.m[1][1] = 2 / (t - b);
  r.m[2][2] = -2 / (f - n);
  r.m[0][3] = -(r_ + l) / (r_ - l);
  r.m[1][3] = -(t + b) / (t - b);
  r.m[2][3] = -(f + n) / (f - n);
  return r;
}

Mat4 Mat4::operator*(const Mat4& o) const {
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) {
      float s = 0;
      for (int k = 0; k < 4; ++k) s += m[i][k] * o.m[k][j];
      r.m[i][j] = s;
    }
  return r;
}

Vec4 Mat4::operator*(Vec4 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z + m[0][3] * v.w,
          m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z + m[1][3] * v.w,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z + m[2][3] * v.w,
          m[3][0] * v.x + m[3][1] * v.y + m[3][2] * v.z + m[3][3] * v.w};
}

Vec3 Mat4::MultiplyPoint(Vec3 p) const {
  Vec4 r = *this * Vec4{p, 1};
  // A w of zero, as for a point in the camera plane of a perspective matrix, skips the divide
  // instead of giving infinities.
  float w = r.w != 0 ? 1.0f / r.w : 1.0f;
  return {r.x * w, r.y * w, r.z * w};
}

// Matches MultiplyPoint only when the bottom row is 0, 0, 0, 1, so it does not suit projection
// matrices.
Vec3 Mat4::MultiplyPoint3x4(Vec3 p) const {
  return {m[0][0] * p.x + m[0][1] * p.y + m[0][2] * p.z + m[0][3],
          m[1][0] * p.x + m[1][1] * p.y + m[1][2] * p.z + m[1][3],
          m[2][0] * p.x + m[2][1] * p.y + m[2][2] * p.z + m[2][3]};
}

Vec3 Mat4::MultiplyVector(Vec3 v) const {
  return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
          m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
}

Mat4 Mat4::Transpose() const {
  Mat4 r;
  for (int i = 0; i < 4; ++i)
    for (int j = 0; j < 4; ++j) r.m[i][j] = m[j][i];
  return r;
}

float Mat4::Determinant() const {
  return MinorsOf(m).Determinant();
}

// Adjugate divided by the determinant, with each cofactor built from a row of one half and the
// minors of the other.
Mat4 Mat4::Inverse() const {
  const float(&a)[4][4] = m;
  const Minors minors = MinorsOf(a);
  // Binds by position, so the names here must follow the field order in Minors.
  const auto [s0, s1, s2, s3, s4, s5, c0, c1, c2, c3, c4, c5] = minors;
  float det = minors.Determinant();
  // A matrix that is singular or nearly so gives the identity, with no other sign to the caller. A
  // uniform scale of 1e-11 has a determinant of 1e-33 and already falls under this limit.
  if (std::fabs(det) < 1e-30f) return Mat4{};
  float k = 1.0f / det;
  Mat4 r;
  r.m[0][0] = (a[1][1] * c5 - a[1][2] * c4 + a[1][3] * c3) * k;
  r.m[0][1] = (-a[0][1] * c5 + a[0][2] * c4 - a[0][3] * c3) * k;
  r.m[0][2] = (a[3][1] * s5 - a[3][2] * s4 + a[3][3] * s3) * k;
  r.m[0][3] = (-a[2][1] * s5 + a[2][2] * s4 - a[2][3] * s3) * k;
  r.m[1][0] = (-a[1][0] * c5 + a[1][2] * c2 - a[1][3] * c1) * k;
  r.m[1][1] = (a[0][0] * c5 - a[0][2] * c2 + a[0][3] * c1) * k;
  r.m[1][2] = (-a[3][0] * s5 + a[3][2] * s2 - a[3][3] * s1) * k;
  r.m[1][3] = (a[2][0] * s5 - a[2][2] * s2 + a[2][3] * s1) * k;
  r.m[2][0] = (a[1][0] * c4 - a[1][1] * c2 + a[1][3] * c0) * k;
  r.m[2][1] = (-a[0][0] * c4 + a[0][1] * c2 - a[0][3] * c0) * k;
  r.m[2][2] = (a[3][0] * s4 - a[3][1] * s2 + a[3][3] * s0) * k;
  r.m[2][3] = (-a[2][0] * s4 + a[2][1] * s2 - a[2][3] * s0) * k;
  r.m[3][0] = (-a[1][0] * c3 + a[1][1] * c1 - a[1][2] * c0) * k;
  r.m[3][1] = (a[0][0] * c3 - a[0][1] * c1 + a[0][2] * c0) * k;
  r.m[3][2] = (-a[3][0] * s3 + a[3][1] * s1 - a[3][2] * s0) * k;
  r.m[3][3] = (a[2][0] * s3 - a[2][1] * s1 + a[2][2] * s0) * k;
  return r;
}

}  // namespace eng
