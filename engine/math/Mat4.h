#pragma once
#include "engine/math/Quat.h"
#include "engine/math/Vec4.h"

namespace eng {

// 4x4 matrix, m[row][col], column vectors (p' = M p).
struct Mat4 {
  float m[4][4] = {{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}, {0, 0, 0, 1}};

  static Mat4 Identity() { return {}; }
  static Mat4 Translate(Vec3 t);
  static Mat4 Scale(Vec3 s);
  static Mat4 Rotate(Quat q);
  static Mat4 TRS(Vec3 t, Quat r, Vec3 s);
  static Mat4 Perspective(float fovDegrees, float aspect, float zNear, float zFar);
  static Mat4 Ortho(float left, float right, float bottom, float top, float zNear, float zFar);

  float operator()(int row, int col) const { return m[row][col]; }
  float& operator()(int row, int col) { return m[row][col]; }
  Vec4 GetColumn(int c) const { return {m[0][c], m[1][c], m[2][c], m[3][c]}; }
  Vec4 GetRow(int r) const { return {m[r][0], m[r][1], m[r][2], m[r][3]}; }

  Mat4 operator*(const Mat4& o) const;
  Vec4 operator*(Vec4 v) const;
  // Full projective transform of a point (divides by w).
  Vec3 MultiplyPoint(Vec3 p) const;
  // Affine transform of a point (ignores the projective row).
  Vec3 MultiplyPoint3x4(Vec3 p) const;
  Vec3 MultiplyVector(Vec3 v) const;
  Mat4 Inverse() const;
  Mat4 Transpose() const;
  float Determinant() const;
  Vec3 GetPosition() const { return {m[0][3], m[1][3], m[2][3]}; }
};

}  // namespace eng
