/*
 * Compares the colour helpers of Utility with values worked out by hand. ExpectColor checks the
 * four channels one by one within 1e-5, so float rounding does not fail a case. No engine world is
 * set up, since the helpers only take and return plain values.
 */
#include <gtest/gtest.h>

#include "core/util/Utility.h"

namespace {

void ExpectColor(eng::Color c, float r, float g, float b, float a) {
  EXPECT_NEAR(c.r, r, 1e-5f);
  EXPECT_NEAR(c.g, g, 1e-5f);
  EXPECT_NEAR(c.b, b, 1e-5f);
  EXPECT_NEAR(c.a, a, 1e-5f);
}

TEST(UtilityColor, KingdomColours) {
  ExpectColor(Utility::GetKingdomColor(KingdomFamily::DERADUR), 0, 0, 0.5f, 1);
  ExpectColor(Utility::GetKingdomColor(KingdomFamily::ARLON), 0.25f, 0.25f, 0.25f, 1);
  ExpectColor(Utility::GetKingdomColor(KingdomFamily::DREADMIRE), 0.5f, 0.5f, 0.5f, 1);
}

TEST(UtilityColor, HexCodeIsUpperCaseRgb) {
  // Half of 255 is 127.5, which comes out as 80 hex (128). The alpha of 0.2 leaves no trace in the
  // text.
  EXPECT_EQ(Utility::GetHexaCode({1, 0.5f, 0, 0.2f}), "#FF8000");
  EXPECT_EQ(Utility::GetHexaCode({0, 0, 0, 1}), "#000000");
}

TEST(UtilityColor, ChangeColorClampsTheValueOnly) {
  // Pure red: saturation 1 → 1.2 (kept), value 1 − 0.5 = 0.5.
  const eng::Color darker = Utility::ChangeColor({1, 0, 0, 0.3f});
  EXPECT_NEAR(darker.r, 0.5f, 1e-5f);
  EXPECT_LT(darker.g, 0.0f);  // saturation above 1 is not clamped
  EXPECT_FLOAT_EQ(darker.a, 1.0f);
  // Grey 0.3 with a large drop stops at the floor of the value range.
  ExpectColor(Utility::ChangeColor({0.3f, 0.3f, 0.3f, 1}, -1.0f, 0.0f), 0.2f, 0.2f, 0.2f, 1);
  ExpectColor(Utility::ChangeColorLimited({0.3f, 0.3f, 0.3f, 1}, -1.0f, 0.0f), 0.6f, 0.6f, 0.6f, 1);
}

TEST(UtilityColor, CombineAndHdr) {
  ExpectColor(Utility::CombineColors({{1, 0, 0, 1}, {0, 1, 0, 0}}), 0.5f, 0.5f, 0, 0.5f);
  ExpectColor(Utility::CombineColors({}), 0, 0, 0, 0);
  // Intensity 1 doubles the colour channels, 0.25 to 0.5, while alpha 0.1 is replaced by 1.
  ExpectColor(Utility::ConvertHDRColor(1, {0.25f, 0.5f, 1, 0.1f}), 0.5f, 1, 2, 1);
}

}  // namespace
