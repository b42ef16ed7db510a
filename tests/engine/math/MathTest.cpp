/*
 * Pins the conventions of the math types: handedness, the order of Euler rotations, the range of
 * angles read back, matrix inversion and the edges of the scalar helpers. Rotations are checked
 * mostly by turning a known vector and comparing the result, which also fixes the direction of
 * each turn. Computed vectors go through ExpectNear, since trigonometry leaves small errors.
 */
#include <gtest/gtest.h>

#include "engine/math/Mat4.h"
#include "engine/math/Mathf.h"
#include "engine/math/Quat.h"
#include "engine/math/Rect.h"

namespace {

using eng::Quat;
using eng::Vec3;

// The tolerance applies to each component on its own, not to the distance.
void ExpectNear(Vec3 a, Vec3 b, float tol = 1e-4f) {
  EXPECT_NEAR(a.x, b.x, tol);
  EXPECT_NEAR(a.y, b.y, tol);
  EXPECT_NEAR(a.z, b.z, tol);
}

TEST(Math, EulerAppliesZThenXThenYInALeftHandedFrame) {
  // Yaw 90: forward turns to +x (right), as in a left-handed, y-up frame.
  ExpectNear(Quat::Euler(0, 90, 0) * Vec3::Forward(), Vec3::Right());
  // Pitch 90: forward turns down.
  ExpectNear(Quat::Euler(90, 0, 0) * Vec3::Forward(), Vec3::Down());
  // Roll 90: right turns up.
  ExpectNear(Quat::Euler(0, 0, 90) * Vec3::Right(), Vec3::Up());
  // Order: z, then x, then y.
  Quat composed = Quat::Euler(0, 30, 0) * Quat::Euler(20, 0, 0) * Quat::Euler(0, 0, 10);
  // The rightmost factor acts first: z by 10, x by 20, then y by 30.
  EXPECT_TRUE(Quat::Euler(20, 30, 10) == composed);
}

TEST(Math, EulerAnglesReadBackInZeroTo360) {
  struct Case {
    Vec3 in, out;
  };
  // Pitch stays well away from 90 degrees, where different Euler triples describe the same
  // rotation and a read-back can't be compared. Angles wrap into one turn: -10 becomes 350 and 370
  // becomes 10.
  for (Case k :
       {Case{{10, 20, 30}, {10, 20, 30}}, Case{{-10, 0, 0}, {350, 0, 0}}, Case{{0, -90, 0}, {0, 270, 0}},
        Case{{0, 370, 0}, {0, 10, 0}}, Case{{0, 0, -45}, {0, 0, 315}}, Case{{0, 0, 0}, {0, 0, 0}}}) {
    ExpectNear(Quat::Euler(k.in).EulerAngles(), k.out, 2e-3f);
  }
}

TEST(Math, LookRotationAndInverse) {
  Quat q = Quat::LookRotation(Vec3{1, 0, 1});
  // The input has length √2, but a rotation keeps forward at length 1, so the expected vector is
  // normalized.
  ExpectNear(q * Vec3::Forward(), Vec3{1, 0, 1}.Normalized());
  ExpectNear(Quat::Inverse(q) * (q * Vec3{1, 2, 3}), Vec3{1, 2, 3});
  EXPECT_NEAR(Quat::Angle(Quat::Identity(), Quat::Euler(0, 90, 0)), 90, 1e-3);
}

TEST(Math, TrsMatrixAndInverseRoundTrip) {
  eng::Mat4 m = eng::Mat4::TRS({1, 2, 3}, Quat::Euler(10, 20, 30), {2, 2, 2});
  Vec3 p{0.5f, -1, 4};
  ExpectNear(m.Inverse().MultiplyPoint3x4(m.MultiplyPoint3x4(p)), p);
  // The origin is unaffected by scale and rotation, leaving just the translation.
  ExpectNear(m.MultiplyPoint3x4({}), {1, 2, 3});
}

TEST(Math, MathfHelpers) {
  EXPECT_EQ(eng::Mathf::Sign(0), 1);
  EXPECT_FLOAT_EQ(eng::Mathf::Repeat(-1, 360), 359);
  EXPECT_FLOAT_EQ(eng::Mathf::DeltaAngle(350, 10), 20);
  // The two floats are neighbours: near 1 the step is about 1.2e-7.
  EXPECT_TRUE(eng::Mathf::Approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(eng::Mathf::Approximately(1.0f, 1.001f));
  EXPECT_FLOAT_EQ(eng::Mathf::InverseLerp(2, 4, 3), 0.5f);
  EXPECT_TRUE(eng::Rect(0, 0, 10, 5).Contains({9.9f, 4.9f}));
  // The right edge is exclusive: x = 10 is outside a rectangle of width 10.
  EXPECT_FALSE(eng::Rect(0, 0, 10, 5).Contains({10, 1}));
}

}  // namespace
