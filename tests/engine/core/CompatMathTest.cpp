/*
 * Fixes the numeric edge cases of CompatMath: rounding, narrowing to integers, approximate
 * comparison and small interpolation and angle helpers. The calls are static and independent, so
 * the order of the checks doesn't matter. Most cases sit on a boundary, such as a tie, the end of
 * an integer range or an empty interval.
 */
#include "engine/core/CompatMath.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace {

using eng::CompatMath;

TEST(CompatMath, RoundsHalfToEven) {
  struct Case {
    double in, out;
  };
  // Above 2^53 a double has no fraction, so 1e16 + 2 must come back unchanged. The -0.0 case
  // doesn't check the sign, because -0.0 == 0.0.
  for (Case c : {Case{0.5, 0}, Case{1.5, 2}, Case{2.5, 2}, Case{3.5, 4}, Case{-0.5, -0.0}, Case{-1.5, -2},
                 Case{-2.5, -2}, Case{2.4999, 2}, Case{2.5001, 3}, Case{1e16 + 2, 1e16 + 2}})
    EXPECT_EQ(CompatMath::RoundToEven(c.in), c.out) << c.in;
  EXPECT_EQ(CompatMath::RoundToEven(2.5f), 2.0f);
  EXPECT_EQ(CompatMath::RoundToInt(4.5), 4);
  EXPECT_EQ(CompatMath::RoundToInt(5.5), 6);
  EXPECT_EQ(CompatMath::RoundToInt(1e20), INT32_MAX);
  EXPECT_EQ(CompatMath::RoundToLong(-2.5), -2);
}

TEST(CompatMath, TruncationSaturates) {
  constexpr double inf = std::numeric_limits<double>::infinity();
  struct Case {
    double in;
    int out;
  };
  // In C++ a plain cast of NaN or of an out-of-range double is undefined, so these inputs need
  // handling before any cast. 2147483647.9 still truncates into range; 2147483648.0 is the first
  // value past it.
  for (Case c : {Case{2.9, 2}, Case{-2.9, -2}, Case{2147483647.9, INT32_MAX}, Case{2147483648.0, INT32_MAX},
                 Case{-2147483648.9, INT32_MIN}, Case{1e300, INT32_MAX}, Case{-inf, INT32_MIN}, Case{NAN, 0}})
    EXPECT_EQ(CompatMath::ToInt(c.in), c.out) << c.in;
  EXPECT_EQ(CompatMath::ToLong(9.3e18), INT64_MAX);
  EXPECT_EQ(CompatMath::ToLong(-9.3e18), INT64_MIN);
  EXPECT_EQ(CompatMath::ToLong(-12345.7), -12345);
}

TEST(CompatMath, Approximately) {
  EXPECT_TRUE(CompatMath::Approximately(1.0f, 1.0f + 5e-7f));
  EXPECT_FALSE(CompatMath::Approximately(1.0f, 1.00001f));
  EXPECT_TRUE(CompatMath::Approximately(0.0f, 0.0f));
  EXPECT_FALSE(CompatMath::Approximately(0.0f, 1e-30f));
  // The tolerance grows with the operands: 0.05 is accepted at 100000, while 0.00001 is too much
  // at 1.
  EXPECT_TRUE(CompatMath::Approximately(100000.0f, 100000.05f));
}

TEST(CompatMath, SmallHelpers) {
  EXPECT_EQ(CompatMath::Sign(0.0f), 1.0f);
  EXPECT_EQ(CompatMath::Sign(-0.1f), -1.0f);
  EXPECT_FLOAT_EQ(CompatMath::Repeat(7.5f, 3.0f), 1.5f);
  // Negative input wraps upward, where fmod would give -1.
  EXPECT_FLOAT_EQ(CompatMath::Repeat(-1.0f, 3.0f), 2.0f);
  EXPECT_FLOAT_EQ(CompatMath::DeltaAngle(350.0f, 10.0f), 20.0f);
  EXPECT_FLOAT_EQ(CompatMath::DeltaAngle(10.0f, 350.0f), -20.0f);
  // An exact half turn comes out as +180, not -180.
  EXPECT_FLOAT_EQ(CompatMath::DeltaAngle(0.0f, 180.0f), 180.0f);
  EXPECT_FLOAT_EQ(CompatMath::DeltaAngle(0.0f, 720.0f + 90.0f), 90.0f);
  EXPECT_EQ(CompatMath::MoveTowards(0.0f, 10.0f, 3.0f), 3.0f);
  EXPECT_EQ(CompatMath::MoveTowards(9.0f, 10.0f, 3.0f), 10.0f);
  EXPECT_EQ(CompatMath::MoveTowards(0.0f, -10.0f, 4.0f), -4.0f);
  EXPECT_EQ(CompatMath::Lerp(2.0f, 4.0f, 0.5f), 3.0f);
  EXPECT_EQ(CompatMath::Lerp(2.0f, 4.0f, 2.0f), 4.0f);
  EXPECT_EQ(CompatMath::LerpUnclamped(2.0f, 4.0f, 2.0f), 6.0f);
  EXPECT_EQ(CompatMath::InverseLerp(2.0f, 4.0f, 3.0f), 0.5f);
  EXPECT_EQ(CompatMath::InverseLerp(2.0f, 4.0f, 9.0f), 1.0f);
  // Equal bounds would divide by zero; the result is 0 instead.
  EXPECT_EQ(CompatMath::InverseLerp(2.0f, 2.0f, 9.0f), 0.0f);
}

}  // namespace
