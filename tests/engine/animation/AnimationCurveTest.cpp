#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "engine/animation/AnimationCurve.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tw.h"

namespace eng {
namespace {

TEST(AnimationCurve, HermiteSegmentsWithTangentsAndClampedEnds) {
  // (0, 0) leaving with slope 2, (2, 1) arriving with slope -1: at t = 1 (s = 1/2)
  // h00 0.5 * 0 + h10 0.125 * 2 * 2 + h01 0.5 * 1 + h11 (-0.125) * 2 * (-1) = 1.25.
  const AnimationCurve c({{2, 1, -1, 0}, {0, 0, 0, 2}});
  EXPECT_FLOAT_EQ(c.Keys().front().time, 0);  // kept sorted
  EXPECT_FLOAT_EQ(c.Evaluate(1), 1.25f);
  EXPECT_FLOAT_EQ(c.Evaluate(0), 0);
  EXPECT_FLOAT_EQ(c.Evaluate(2), 1);
  EXPECT_FLOAT_EQ(c.Evaluate(-5), 0);  // held at the first value
  EXPECT_FLOAT_EQ(c.Evaluate(9), 1);   // and at the last
  // Flat tangents ease in and out: 3s² − 2s³.
  const AnimationCurve ease = AnimationCurve::EaseInOut(0, 0, 1, 1);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.25f), 0.15625f);
  EXPECT_FLOAT_EQ(ease.Evaluate(0.5f), 0.5f);
  const AnimationCurve line = AnimationCurve::Linear(1, 10, 3, 20);
  EXPECT_FLOAT_EQ(line.Evaluate(1.5f), 12.5f);
  EXPECT_FLOAT_EQ(line.Evaluate(2.9f), 19.5f);
  // An infinite tangent holds the value until the next key.
  const float inf = std::numeric_limits<float>::infinity();
  const AnimationCurve step({{0, 3, 0, inf}, {1, 7, inf, 0}});
  EXPECT_FLOAT_EQ(step.Evaluate(0.99f), 3);
  EXPECT_FLOAT_EQ(step.Evaluate(1), 7);
  EXPECT_FLOAT_EQ(AnimationCurve().Evaluate(4), 0);
  EXPECT_FLOAT_EQ(AnimationCurve({{5, 8, 0, 0}}).Evaluate(0), 8);
}

TEST(AnimationCurve, KeysAreAddedInTimeOrderOncePerTime) {
  AnimationCurve c;
  EXPECT_EQ(c.AddKey(1, 10), 0);
  EXPECT_EQ(c.AddKey(0, 5), 0);
  EXPECT_EQ(c.AddKey(2, 20), 2);
  EXPECT_EQ(c.AddKey(1, 99), -1);
  EXPECT_EQ(c.Length(), 3);
  EXPECT_FLOAT_EQ(c.Keys()[1].value, 10);
  c.RemoveKey(0);
  EXPECT_FLOAT_EQ(c.Keys().front().time, 1);
  EXPECT_FLOAT_EQ(c.EndTime(), 2);
}

TEST(AnimationCurve, ShapesATweenAsItsEase) {
  testing::TestWorld world;
  float v = 0;
  tw::Value(0, 10, 1, [&](float x) { v = x; }).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1));
  world.Frames(16);  // 0.25 s
  EXPECT_NEAR(v, 1.5625f, 1e-4f);
  world.Frames(48);
  EXPECT_FLOAT_EQ(v, 10);
}

}  // namespace
}  // namespace eng
