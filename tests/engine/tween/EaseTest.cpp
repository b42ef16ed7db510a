#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

namespace eng {
namespace {

struct EaseCase {
  Ease ease;
  float at0, atHalf, at1;
};

// Textbook values at t = 0, 0.5 and 1 (Back overshoot 1.70158, Elastic
// amplitude 1 and period 0.3 (0.45 for InOut), one flash).
const EaseCase kCases[] = {
    {Ease::Linear, 0, 0.5f, 1},          {Ease::InSine, 0, 0.2928932f, 1},
    {Ease::OutSine, 0, 0.7071068f, 1},   {Ease::InOutSine, 0, 0.5f, 1},
    {Ease::InQuad, 0, 0.25f, 1},         {Ease::OutQuad, 0, 0.75f, 1},
    {Ease::InOutQuad, 0, 0.5f, 1},       {Ease::InCubic, 0, 0.125f, 1},
    {Ease::OutCubic, 0, 0.875f, 1},      {Ease::InOutCubic, 0, 0.5f, 1},
    {Ease::InQuart, 0, 0.0625f, 1},      {Ease::OutQuart, 0, 0.9375f, 1},
    {Ease::InOutQuart, 0, 0.5f, 1},      {Ease::InQuint, 0, 0.03125f, 1},
    {Ease::OutQuint, 0, 0.96875f, 1},    {Ease::InOutQuint, 0, 0.5f, 1},
    {Ease::InExpo, 0, 0.03125f, 1},      {Ease::OutExpo, 0, 0.96875f, 1},
    {Ease::InOutExpo, 0, 0.5f, 1},       {Ease::InCirc, 0, 0.1339746f, 1},
    {Ease::OutCirc, 0, 0.8660254f, 1},   {Ease::InOutCirc, 0, 0.5f, 1},
    {Ease::InElastic, 0, -0.015625f, 1}, {Ease::OutElastic, 0, 1.015625f, 1},
    {Ease::InOutElastic, 0, 0.5f, 1},    {Ease::InBack, 0, -0.0876975f, 1},
    {Ease::OutBack, 0, 1.0876975f, 1},   {Ease::InOutBack, 0, 0.5f, 1},
    {Ease::InBounce, 0, 0.234375f, 1},   {Ease::OutBounce, 0, 0.765625f, 1},
    {Ease::InOutBounce, 0, 0.5f, 1},     {Ease::Flash, 0, 0.5f, 1},
    {Ease::InFlash, 0, 0.25f, 1},        {Ease::OutFlash, 0, 0.75f, 1},
    {Ease::InOutFlash, 0, 0.5f, 1},
};

TEST(Ease, TextbookValuesAtStartMiddleAndEnd) {
  ASSERT_EQ(std::size(kCases), static_cast<std::size_t>(Ease::InOutFlash) + 1);  // every ease covered
  for (const auto& c : kCases) {
    SCOPED_TRACE(EaseName(c.ease));
    EXPECT_NEAR(EvaluateEase(c.ease, 0.0f), c.at0, 1e-5f);
    EXPECT_NEAR(EvaluateEase(c.ease, 0.5f), c.atHalf, 1e-5f);
    EXPECT_NEAR(EvaluateEase(c.ease, 1.0f), c.at1, 1e-5f);
  }
}

TEST(Ease, BackOvershootAndElasticParametersApply) {
  // Zero overshoot turns InBack into a plain cubic.
  EXPECT_NEAR(EvaluateEase(Ease::InBack, 0.5f, 0.0f), 0.125f, 1e-6f);
  // A longer elastic period changes the wobble but keeps the ends.
  EXPECT_NE(EvaluateEase(Ease::OutElastic, 0.3f, 1.0f, 0.6f), EvaluateEase(Ease::OutElastic, 0.3f));
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutElastic, 1.0f, 2.0f, 0.6f), 1.0f);
  // Out of range input is clamped.
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, 2.0f), 1.0f);
  EXPECT_FLOAT_EQ(EvaluateEase(Ease::OutQuad, -1.0f), 0.0f);
}

TEST(Ease, FlashCountDecidesTheEndAndPeriodTheDecay) {
  // Two half-flashes: up, then back down.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f), 1.0f, 1e-6f);
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 2.0f), 0.0f, 1e-6f);
  EXPECT_NEAR(EvaluateEase(Ease::OutFlash, 1.0f, 3.0f), 1.0f, 1e-6f);
  // Positive period: flashes fade out towards the end.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 0.5f, 2.0f, 0.5f), 0.75f, 1e-6f);
  // Negative period: flashes grow towards the end, which stays at full height.
  EXPECT_NEAR(EvaluateEase(Ease::Flash, 1.0f, 1.0f, -0.5f), 1.0f, 1e-6f);
}

}  // namespace
}  // namespace eng
