// The designer's files of the technology cards and of the buildings' looks:
// what a bad row does, and the shipped files.
#include <gtest/gtest.h>

#include <string>

#include "engine/testing/TestWorld.h"
#include "village/scene/BuildingLooksTemplate.h"
#include "village/scene/TechnologyTemplate.h"

namespace {

// Technology cards and building looks are parsed from short texts with known faults, and then the
// shipped files are read and must log no error. A bad card is removed whole, together with the
// cards that need it, while a bad field of a look falls back and leaves the rest of that look in
// force. Each test has its own world, so the error counts are exact for its texts.
TEST(TycoonContent, ABadCardIsReportedAndLeftOutWithTheCardsThatNeedIt) {
  eng::testing::TestWorld w;
  const TechnologyTemplate t = TechnologyTemplate::Parse(R"({"tabs": {
      "income": [
        {"id": "A", "level": 1, "description": "D_A", "price": 10, "effect": "IncomePerSec", "amount": 5},
        {"id": "A", "level": 2, "description": "D_A2", "price": 10, "effect": "IncomePerSec", "amount": 5},
        {"level": 2, "description": "D_X", "price": 10, "effect": "IncomePerSec", "amount": 5},
        {"id": "N", "level": 2, "description": "D_N", "price": -1, "effect": "IncomePerSec", "amount": 5},
        {"id": "E", "level": 2, "description": "D_E", "price": 1, "effect": "Luck", "amount": 5}],
      "population": [
        {"id": "B", "level": 2, "description": "D_B", "price": 20, "requires": "A", "effect": "PopulationPerSec", "amount": 1},
        {"id": "C", "level": 3, "description": "D_C", "price": 20, "requires": "Z", "effect": "PopulationPerSec", "amount": 1}],
      "military": [
        {"id": "M", "level": 4, "description": "D_M", "price": 20, "requires": "C", "effect": "AttackChance", "amount": 2}]}})",
                                                         "Technology.json");
  ASSERT_EQ(t.tabs[0].size(), 1u);
  EXPECT_EQ(t.tabs[0][0].id, "A");
  ASSERT_EQ(t.tabs[1].size(), 1u);
  // A stands in another tab, so prerequisites are looked up across all tabs.
  EXPECT_EQ(t.tabs[1][0].prerequisite, "A");
  EXPECT_EQ(t.tabs[1][0].effect, TechnologyCard::Effect::PopulationPerSec);
  // The loss is passed on: C needs the unknown Z and is dropped, and then M, which needs C, goes
  // too.
  EXPECT_TRUE(t.tabs[2].empty()) << "its prerequisite was left out";
  // One error for each card left out: the repeated A, the card without an id, N for its price, E
  // for its effect, C and M.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 6) << w.Logs().Dump();
}

TEST(TycoonContent, ALookOverridesTheDefaultAndABadFieldKeepsItsValue) {
  eng::testing::TestWorld w;
  const BuildingLooksTemplate t = BuildingLooksTemplate::Parse(R"({
      "default": {"slideDuration": 0.8, "dropEase": "OutBounce"},
      "buildings": {"Farm": {"pileUp": true, "slideEase": "Wobbly", "dropDuration": -2, "upgradeParticles": 3}}})",
                                                               "BuildingLooks.json");
  // The farm does not set this field, so the value comes from the file's default entry.
  EXPECT_FLOAT_EQ(t.For("Farm").slideDuration, 0.8f) << "the default's value";
  EXPECT_TRUE(t.For("Farm").pileUp);
  EXPECT_EQ(t.For("Farm").upgradeParticles, 3);
  EXPECT_EQ(t.For("Farm").slideEase, eng::Ease::OutBack) << "an unknown ease";
  // The file's default entry has no dropDuration either, so the rejected -2 leaves the built-in
  // 0.3.
  EXPECT_FLOAT_EQ(t.For("Farm").dropDuration, 0.3f) << "a negative duration";
  EXPECT_EQ(t.For("Farm").dropEase, eng::Ease::OutBounce);
  // House_1 is not listed at all and still gets a look, untouched by the farm's own settings.
  EXPECT_FALSE(t.For("House_1").pileUp);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 2) << w.Logs().Dump();
}

TEST(TycoonContent, TheShippedFilesReadWithoutAFault) {
  eng::testing::TestWorld w;
  const TechnologyTemplate cards = TechnologyTemplate::Load(TechnologyTemplate::ShippedFile());
  for (const auto& tab : cards.tabs) EXPECT_FALSE(tab.empty());
  // The looks themselves are not needed; loading them only has to leave the log without errors.
  BuildingLooksTemplate::Load(BuildingLooksTemplate::ShippedFile());
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

}  // namespace
