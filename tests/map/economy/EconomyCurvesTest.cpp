// The castle buildings' tiered curves: the value at a level, the skipped
// levels, the tiers and the cap, the designers' alternative curve, and a
// map-upgrade row copied into a building's curves.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/testing/TestWorld.h"
#include "map/economy/EconomyMLRanges.h"
#include "map/economy/LandEconomySO.h"
#include "map/economy/LandMLData.h"
#include "map/economy/TieredMultiplierSO.h"

namespace {

// Shorthand for a curve. The default cap of 1e300 is far above the values used here, so a test
// that leaves it out sees uncapped growth.
EconomyMLRanges Curve(double base, std::vector<float> thresholds, std::vector<float> multipliers,
                      double cap = 1e300) {
  EconomyMLRanges c;
  c.baseValue = base;
  c.maxValue = cap;
  c.levelThresholds = std::move(thresholds);
  c.multipliers = std::move(multipliers);
  return c;
}

// Levels 2 to 5 double and level 6 triples: 10 x 2^4 = 160, then 480. Level 7 would be 1440 and is
// held at 1000. Levels of zero and below give 0 and not the base value.
TEST(EconomyCurves, EachTierGrowsByItsMultiplierUpToTheCap) {
  const EconomyMLRanges c = Curve(10, {1, 5, 10, 20}, {2, 3, 1, 1}, 1000);
  struct Case {
    double level;
    double value;
  };
  for (const Case& k : {Case{1, 10}, Case{2, 20}, Case{3, 40}, Case{5, 160}, Case{6, 480}, Case{7, 1000},
                        Case{40, 1000}, Case{0, 0}, Case{-3, 0}})
    EXPECT_DOUBLE_EQ(c.GetValue(k.level, 0), k.value) << "level " << k.level;
}

// The curve is read at level minus skipped levels. 5 - 5 is curve level 0 and gives 0, 5 - 4 is
// level 1 with the base of 10, and 2 - (-1) is level 3 with 40.
TEST(EconomyCurves, SkippedLevelsComeBeforeCurveLevelOne) {
  const EconomyMLRanges c = Curve(10, {1, 5, 10, 20}, {2, 3, 1, 1}, 1000);
  EXPECT_EQ(c.GetValue(5, 5), 0);
  EXPECT_EQ(c.GetValue(5, 4), 10);
  EXPECT_EQ(c.GetValue(7, 4), 40) << "curve level 3";
  EXPECT_EQ(c.GetValue(2, -1), 40) << "a negative skip adds levels";
}

// A threshold is the last level before its factor starts. With a first threshold of 3, level 4 is
// the first to grow.
TEST(EconomyCurves, LevelsUpToTheFirstThresholdKeepTheBaseValue) {
  // Tiers 4-6, 7-9, 10-12 and 13 up grow by 2, 3, 5 and 7.
  const EconomyMLRanges c = Curve(1, {3, 6, 9, 12}, {2, 3, 5, 7});
  // Three steps per tier: level 6 is 2^3 = 8, level 9 is 8 x 27 = 216, level 12 is 216 x 125 =
  // 27000, and level 14 is 27000 x 49 = 1323000.
  const std::vector<double> expected = {1, 1, 1, 2, 4, 8, 24, 72, 216, 1080, 5400, 27000, 189000, 1323000};
  for (std::size_t level = 1; level <= expected.size(); ++level)
    EXPECT_DOUBLE_EQ(c.GetValue(static_cast<double>(level), 0), expected[level - 1]) << "level " << level;
}

// Lists of unequal or zero length must neither fail nor be read past their end. A factor without a
// threshold is ignored, and without any usable tier the base value stays.
TEST(EconomyCurves, ThresholdsShorterThanTheMultipliersLeaveTheLastTiersOpen) {
  // Level 5 is three steps above the threshold of 2, so 2^3 = 8.
  EXPECT_DOUBLE_EQ(Curve(1, {2}, {2, 3}).GetValue(5, 0), 8) << "3 to 5 by the first factor, the second never";
  EXPECT_DOUBLE_EQ(Curve(1, {}, {2, 3}).GetValue(5, 0), 1) << "no tier starts";
  EXPECT_DOUBLE_EQ(Curve(4, {1, 5}, {}).GetValue(9, 0), 4) << "no factors";
}

// The first argument is the number of lines and the second the skipped levels. Logging starts at
// level 6, which is curve level 1, and gives 10, 10 x 2.5 and 25 x 2.5.
TEST(EconomyCurves, TheProgressionLogCountsFromTheSkippedLevels) {
  eng::testing::TestWorld w;
  Curve(10, {1, 5, 10, 20}, {2.5f, 3, 1, 1}, 1000).LogValueProgression(3, 5);
  std::vector<std::string> lines;
  // rfind with position 0 matches at the start of the message only, which leaves out other log
  // lines.
  for (const auto& e : w.Logs().Entries())
    if (e.message.rfind("Level ", 0) == 0) lines.push_back(e.message);
  EXPECT_EQ(lines, (std::vector<std::string>{"Level 6: Value = 10", "Level 7: Value = 25",
                                             "Level 8: Value = 62.5"}));
}

// Here the list has one factor more than thresholds, and the last factor runs on without end.
// Level 4 is 2^3 = 8 and level 7 is 8 x 27 = 216. Growth begins at level 2, unlike in
// EconomyMLRanges, where the first threshold holds it back.
TEST(EconomyCurves, TheAlternativeCurveEndsEachTierAtItsThresholdAndHasNoCap) {
  TieredMultiplierSO t;
  t.baseValue = 1;
  t.levelThresholds = {3, 6};
  t.multipliers = {2, 3, 5};
  // Levels 2-4 by 2 (the first tier holds threshold - 1 + 1 levels), 5-7 by 3, then 5 with no end.
  const std::vector<double> expected = {1, 2, 4, 8, 24, 72, 216, 1080, 5400};
  for (std::size_t level = 1; level <= expected.size(); ++level)
    EXPECT_DOUBLE_EQ(t.GetValue(static_cast<double>(level), 0), expected[level - 1]) << "level " << level;
  EXPECT_EQ(t.GetValue(3, 3), 0);
  EXPECT_DOUBLE_EQ(t.GetValue(4, 2), 2) << "curve level 2";
  // Level 7 stands at 216, and the 53 levels after it each multiply by 5.
  EXPECT_DOUBLE_EQ(t.GetValue(60, 0), 216 * std::pow(5.0, 53)) << "no cap";
  eng::testing::TestWorld w;
  // Unlike the curve above, this one writes no log entry for a progression.
  t.LogValueProgression(5, 0);
  EXPECT_TRUE(w.Logs().Entries().empty());
}

// The price and value columns hold different numbers throughout, so a copy that swaps the two
// curves or two tiers is noticed.
MapLandData Row(std::string upgradeType) {
  MapLandData r;
  r.Id = 1;
  r.upgradeType = std::move(upgradeType);
  r.landType = "City";
  r.baseLevel = 2;
  r.maxLvl = 25;
  r.basePrice = 500;
  r.maxPrice = 90000;
  r.baseValue = 9;
  r.maxValue = 600;
  r.pricemulti1 = 1.35f;
  r.pricemulti2 = 1.3f;
  r.pricemulti3 = 1.25f;
  r.pricemulti4 = 1.2f;
  r.pricestart1 = 2;
  r.pricestart2 = 6;
  r.pricestart3 = 11;
  r.pricestart4 = 16;
  r.valuemulti1 = 1.25f;
  r.valuemulti2 = 1.2f;
  r.valuemulti3 = 1.15f;
  r.valuemulti4 = 1.1f;
  r.valuestart1 = 1;
  r.valuestart2 = 5;
  r.valuestart3 = 10;
  r.valuestart4 = 15;
  return r;
}

// Thresholds are written in place into the first four entries, while the multipliers are replaced
// as a whole. Hence the fifth threshold of 99 survives and the six old factors do not.
TEST(EconomyCurves, ARowFillsBothCurvesOfItsBuilding) {
  LandMLData d;
  d.Value.levelThresholds = {0, 0, 0, 0, 99};  // longer than four: the rest stays
  d.Price.levelThresholds = {0, 0, 0, 0};
  d.Value.multipliers = {9, 9, 9, 9, 9, 9};  // replaced by a new list of four
  d.UpdateEconomyData(Row("Attack"));
  EXPECT_EQ(d.baseLevel, 2);
  EXPECT_EQ(d.maxLevel, 25);
  EXPECT_EQ(d.Value.baseValue, 9);
  EXPECT_EQ(d.Value.maxValue, 600);
  EXPECT_EQ(d.Value.multipliers, (std::vector<float>{1.25f, 1.2f, 1.15f, 1.1f}));
  EXPECT_EQ(d.Value.levelThresholds, (std::vector<float>{1, 5, 10, 15, 99}));
  EXPECT_EQ(d.Price.baseValue, 500);
  EXPECT_EQ(d.Price.maxValue, 90000);
  EXPECT_EQ(d.Price.multipliers, (std::vector<float>{1.35f, 1.3f, 1.25f, 1.2f}));
  EXPECT_EQ(d.Price.levelThresholds, (std::vector<float>{2, 6, 11, 16}));
}

// The value list is left empty while the price list has its four entries, so exactly one error is
// due. The list is still extended to four and the row is loaded in full.
TEST(EconomyCurves, AThresholdListShorterThanFourIsReportedAndFilledUp) {
  eng::testing::TestWorld w;
  LandMLData d;
  d.Price.levelThresholds = {0, 0, 0, 0};
  d.UpdateEconomyData(Row("Defense"));
  EXPECT_EQ(d.Value.levelThresholds, (std::vector<float>{1, 5, 10, 15}));
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error, "value curve holds 0 level thresholds"), 1)
      << w.Logs().Dump();
  // Counted without a text, to show that the price curve was not reported as well.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 1);
}

TEST(EconomyCurves, TheUpgradeTypeNamesTheBuildingARowLoads) {
  // Pointers to members tie each upgrade type to the curves and the flag it should touch, so one
  // loop can check all four buildings.
  struct Case {
    std::string type;
    LandMLData LandEconomySO::*curves;
    bool LandEconomySO::*offered;
  };
  const Case cases[] = {
      {"Earning", &LandEconomySO::incomeEconomy, &LandEconomySO::hasIncomeUpgrade},
      {"Population", &LandEconomySO::populationEconomy, &LandEconomySO::hasPopulationUpgrade},
      {"Attack", &LandEconomySO::attackEconomy, &LandEconomySO::hasAttackUpgrade},
      {"Defense", &LandEconomySO::defenceEconomy, &LandEconomySO::hasDefenceUpgrade}};
  const auto all = [](LandEconomySO& e) {
    return std::vector<LandMLData*>{&e.attackEconomy, &e.incomeEconomy, &e.populationEconomy,
                                    &e.defenceEconomy, &e.landLevelEconomy};
  };
  const auto flags = [](const LandEconomySO& e) {
    return std::vector<bool>{e.hasAttackUpgrade, e.hasIncomeUpgrade, e.hasPopulationUpgrade,
                             e.hasDefenceUpgrade, e.hasLandUpgrade};
  };
  for (const Case& c : cases) {
    LandEconomySO e;
    // Four entries in each list, as UpdateEconomyData expects, so that no short list gets
    // reported.
    for (LandMLData* d : all(e)) d->Value.levelThresholds = d->Price.levelThresholds = {0, 0, 0, 0};
    e.UpdateEconomyData(Row(c.type));
    EXPECT_TRUE(e.*c.offered) << c.type;
    EXPECT_EQ(e.landType, "City") << c.type;
    int filled = 0;
    // The base value of 9 from the row marks a curve as filled; a count of one shows that no other
    // building got it.
    for (LandMLData* d : all(e)) filled += d->Value.baseValue == 9 ? 1 : 0;
    EXPECT_EQ(filled, 1) << c.type;
    EXPECT_EQ((e.*c.curves).Value.baseValue, 9) << c.type;
    const std::vector<bool> before = flags(e);
    // The type has to match exactly: lower-case "earning" and the spelling "Defence" are as
    // unknown as an empty type.
    for (const char* other : {"Speed", "earning", "Defence", ""}) e.UpdateEconomyData(Row(other));
    EXPECT_EQ(flags(e), before) << "another upgrade type offers nothing";
    filled = 0;
    for (LandMLData* d : all(e)) filled += d->Value.baseValue == 9 ? 1 : 0;
    EXPECT_EQ(filled, 1) << "and fills no curve";
    // Set by hand, since none of the rows turned it on, so that DisableAll has all five kinds of
    // flag to answer for.
    e.hasLandUpgrade = true;
    e.DisableAll();
    EXPECT_EQ(flags(e), std::vector<bool>(5, false));
  }
}

}  // namespace
