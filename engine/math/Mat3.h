/*
 * Small matrix type that starts as the identity; products apply the right-hand factor first, as
 * column vectors require.
 */
#pragma once
// 3x3 matrix, m[row][col], column vectors: rotations and inertia tensors.
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

namespace eng {

struct Mat3 {
  float m[3][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};

  // The off-diagonal zeros come from the identity that r starts as.
  static Mat3 Diagonal(Vec3 d) {
    Mat3 r;
    r.m[0][0] = d.x;
    r.m[1][1] = d.y;
    r.m[2][2] = d.z;
    return r;
  }
  // Expects a unit quaternion; another length gives a matrix that is not a pure rotation. A
  // quarter turn about z has z = w = 0.707, so m[1][0] = 1 and the x axis lands on y.
  static Mat3 Rotation(Quat q) {
    const float x = q.x, y = q.y, z = q.z, w = q.w;
    Mat3 r;
    r.m[0][0] = 1 - 2 * (y * y + z * z);
    r.m[0][1] = 2 * (x * y - z * w);
    r.m[0][2] = 2 * (x * z + y * w);
    r.m[1][0] = 2 * (x * y + z * w);
    r.m[1][1] = 1 - 2 * (x * x + z * z);
    r.m[1][2] = 2 * (y * z - x * w);
    r.m[2][0] = 2 * (x * z - y * w);
    r.m[2][1] = 2 * (y * z + x * w);
    r.m[2][2] = 1 - 2 * (x * x + y * y);
    return r;
  }
  // Column c is where the matrix sends axis c.
  Vec3 Column(int c) const { return {m[0][c], m[1][c], m[2][c]}; }
  // For a pure rotation this is also the inverse.
  Mat3 Transpose() const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[j][i];
    return r;
  }
  Mat3 operator*(const Mat3& o) const {
    Mat3 r;
    for (int i = 0; i < 3; ++i)
      for (int j = 0; j < 3; ++j) r.m[i][j] = m[i][0] * o.m[0][j] + m[i][1] * o.m[1][j] + m[i][2] * o.m[2][j];
    return r;
  }
  Vec3 operator*(Vec3 v) const {
    return {m[0][0] * v.x + m[0][1] * v.y + m[0][2] * v.z, m[1][0] * v.x + m[1][1] * v.y + m[1][2] * v.z,
            m[2][0] * v.x + m[2][1] * v.y + m[2][2] * v.z};
  }
};

}  // namespace eng
