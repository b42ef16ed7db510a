/*
 * Checks the Utility helpers that turn numbers into text, text into numbers, and amounts into
 * groups or stages, along with the enum, map and curve helpers. Most cases are tables of input and
 * expected output that sit on both sides of a boundary, so a shifted limit fails at the exact
 * value. No engine world is created here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "core/util/KingdomFamilyExtensions.h"
#include "core/util/Utility.h"

namespace {

struct CashCase {
  double value;
  const char* text;
};

TEST(UtilityFormatCash, CutsToOneDecimalAndAppendsTheSuffix) {
  // Digits are cut, not rounded: 1999 is 1.999 thousand and prints 1.9K. A zero decimal is
  // dropped, so 1099 gives 1K. Below 1000 a positive value loses its fraction, while -0.5 keeps
  // it. 1e97 prints as 10000 of the 1e93 unit Tg.
  const CashCase cases[] = {
      {0, "0"},         {999.99, "999"}, {1000, "1K"},        {1099, "1K"},      {1100, "1.1K"},
      {1550, "1.5K"},   {1999, "1.9K"},  {12345678, "12.3M"}, {1000000, "1M"},   {-500, "-500"},
      {-1500, "-1.5K"}, {-0.5, "-0.5"},  {0.5, "0"},          {1e97, "10000Tg"}, {2.5e12, "2.5T"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utility::FormatCash(c.value), c.text) << c.value;
  // The int and float arguments must give the same text as the double in the table.
  EXPECT_EQ(Utility::FormatCash(1550), "1.5K");
  EXPECT_EQ(Utility::FormatCash(1550.0f), "1.5K");
}

TEST(UtilityFormatCash, DoubleDigitKeepsTwoDecimalsUnlessTheTenthIsZero) {
  // The tenth is judged after rounding to one decimal: 1.04 becomes 1.0 and 1.96 becomes 2.0, so
  // both print without decimals. 1.50 has a tenth of 5 and keeps its trailing zero.
  const CashCase cases[] = {
      {1040, "1K"}, {1234, "1.23K"}, {1500, "1.50K"}, {1960, "2K"}, {999, "999"}, {-1234, "-1.23K"},
  };
  for (const auto& c : cases) EXPECT_EQ(Utility::FormatCashDoubleDigit(c.value), c.text) << c.value;
}

TEST(UtilityText, MinutesSecondsAndSmallNumberHelpers) {
  EXPECT_EQ(Utility::ConvertSecondsToMinutes(125), "2:05");
  EXPECT_EQ(Utility::ConvertSecondsToMinutes(59), "0:59");
  EXPECT_EQ(Utility::ConvertSecondsToMinutes(60), "1:00");
  EXPECT_EQ(Utility::AbbreviateNumber(1500.0f), "1.5K");
  EXPECT_EQ(Utility::AbbreviateNumber(2000000.0f), "2M");
  EXPECT_EQ(Utility::AbbreviateNumber(12.5f), "12.5");
  EXPECT_DOUBLE_EQ(Utility::TruncateToDecimalPlace(3.14159, 2), 3.14);
  EXPECT_FLOAT_EQ(Utility::Remap(5, 0, 10, 100, 200), 150);
  // Angles above 180 wrap by a full turn, 270 - 360 = -90, while 180 itself stays positive.
  EXPECT_FLOAT_EQ(Utility::ConvertAngle(270), -90);
  EXPECT_FLOAT_EQ(Utility::ConvertAngle(180), 180);
}

TEST(UtilityLands, LandGroupOfALandCount) {
  // Counts below the first group, even negative ones, fall in group 1, and those above 80 stay in
  // 16. Pairs such as 16 and 17 or 38 and 39 mark the last count of one group and the first of the
  // next.
  const std::pair<int, int> cases[] = {{-3, 1}, {0, 1},  {5, 1},   {6, 2},   {16, 3},  {17, 4},  {25, 5},
                                       {38, 7}, {39, 8}, {60, 11}, {61, 12}, {80, 15}, {81, 16}, {500, 16}};
  for (const auto& [count, group] : cases) EXPECT_EQ(Utility::GetLandGroupIndex(count), group) << count;
}

TEST(UtilityLands, MapStageOfALandId) {
  // The stages end at 16, 38 and 60; every id tested above 60 gives stage 4.
  const std::pair<int, int> cases[] = {{1, 1},  {16, 1}, {17, 2}, {38, 2}, {39, 3},
                                       {60, 3}, {61, 4}, {88, 4}, {200, 4}};
  for (const auto& [id, stage] : cases) EXPECT_EQ(Utility::GetLandMapLevel(id), stage) << id;
}

TEST(UtilityParsing, UnreadablePartsGiveZero) {
  EXPECT_EQ(Utility::TryParseToInt(" 42 "), 42);
  EXPECT_EQ(Utility::TryParseToInt("-7"), -7);
  EXPECT_EQ(Utility::TryParseToInt("4.5"), 0);
  EXPECT_EQ(Utility::TryParseToInt(""), 0);
  // The number does not fit in a 32-bit int, so it counts as unreadable rather than being cut to
  // the limit.
  EXPECT_EQ(Utility::TryParseToInt("99999999999"), 0);
  // Empty and unreadable parts become 0 instead of being skipped, so each number keeps its
  // position in the list.
  EXPECT_EQ(Utility::SplitAndParseToInt("1;;x;4", ";"), (std::vector<int>{1, 0, 0, 4}));
  EXPECT_EQ(Utility::SplitAndParseToFloat("0.5;2;bad", ";"), (std::vector<float>{0.5f, 2.0f, 0.0f}));
  const MinMaxFloat range = Utility::CovertToMinMax(std::vector<float>{2.0f, 3.0f, 7.5f});
  EXPECT_FLOAT_EQ(range.min, 2.0f);
  EXPECT_FLOAT_EQ(range.max, 7.5f);
  const MinMaxInt none = Utility::CovertToMinMax(std::vector<int>{});
  EXPECT_EQ(none.min, 0);
  EXPECT_EQ(none.max, 0);
}

TEST(UtilityEffects, ParticleCountsByAmount) {
  EXPECT_EQ(Utility::GetMoneyParticleCount(99), 6);
  EXPECT_EQ(Utility::GetPopulationParticleCount(100), 8);
  EXPECT_EQ(Utility::GetHappinessParticleCount(4999), 10);
  EXPECT_EQ(Utility::GetMoneyParticleCount(5000), 12);
}

TEST(UtilityCurves, EndsAndMidpoints) {
  EXPECT_FLOAT_EQ(Utility::CalculateLinearCurve(0.25f, 0, 8), 2);
  // The middle control value 4 has weight 2 · 0.5 · 0.5 = 0.5 at the midpoint, which gives 2.
  EXPECT_FLOAT_EQ(Utility::CalculateBazierCurve(0.5f, 0, 4, 0), 2);
  EXPECT_FLOAT_EQ(Utility::CalculateCubicCurve(1.0f, 0, 5, 5, 9), 9);
}

TEST(KingdomFamilyExtensions, DisplayNameFromTheTableElseTheMemberName) {
  EXPECT_EQ(KingdomFamilyExtensions::GetDisplayName(KingdomFamily::FREE_LAND), "FREE LAND");
  EXPECT_EQ(KingdomFamilyExtensions::GetDisplayName(KingdomFamily::DREADMIRE), "DREADMIRE EMPIRE");
  EXPECT_EQ(KingdomFamilyExtensions::GetDisplayName(KingdomFamily::DERADUR), "DERADUR");
  EXPECT_EQ(KingdomFamilyExtensions::GetDisplayName(KingdomFamily::IRONVALE), "IRONVALE");
  // Only two families have a table entry; the others show their member name. Adding an entry
  // changes this count.
  EXPECT_EQ(KingdomFamilyExtensions::DisplayNames().size(), 2u);
}

TEST(UtilityEnums, StepsStopAtTheEnds) {
  EXPECT_EQ(Utility::IncreaseEnum(KingdomFamily::DERADUR), KingdomFamily::IRONVALE);
  // THORNHALLOW is the last member and DERADUR the first, so a step beyond either returns the same
  // member instead of wrapping round.
  EXPECT_EQ(Utility::IncreaseEnum(KingdomFamily::THORNHALLOW), KingdomFamily::THORNHALLOW);
  EXPECT_EQ(Utility::DecreaseEnum(KingdomFamily::DERADUR), KingdomFamily::DERADUR);
  EXPECT_EQ(Utility::DecreaseEnum(KingdomFamily::FREE_LAND), KingdomFamily::DARKSHIRE);
}

TEST(UtilityMaps, LookupsGiveTheDefaultWhenAbsent) {
  const std::map<std::string, int> m = {{"a", 1}, {"b", 2}};
  EXPECT_EQ(Utility::GetValueFromKey(m, std::string("b")), 2);
  EXPECT_EQ(Utility::GetValueFromKey(m, std::string("z")), 0);
  EXPECT_EQ(Utility::GetKeyFromValue(m, 1), "a");
  // An absent value gives a default-built key, here the empty string, so a caller cannot tell it
  // from a real empty key.
  EXPECT_EQ(Utility::GetKeyFromValue(m, 9), "");
}

}  // namespace
