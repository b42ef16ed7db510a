// The level arithmetic of the buildings' statistics: prices in 32-bit
// floats with their four multiplier bands, values on a line or in bands,
// expansions, the saved level keys and the free levels.
#include <gtest/gtest.h>

#include "core/neighbours/ITutorialSubstep.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "engine/testing/TestWorld.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

namespace {

// A price row with the same multiplier in all four bands, so the band limits at 5, 10 and 15 do
// not change the result and a test can reckon with one power of multi.
ContainerUpgradeData Row(int basePrice, float multi, int maxPrice) {
  ContainerUpgradeData r;
  r.Id = "Test";
  r.basePrice = basePrice;
  r.maxPrice = maxPrice;
  r.pricemulti1 = r.pricemulti2 = r.pricemulti3 = r.pricemulti4 = multi;
  r.pricestart2 = 5;
  r.pricestart3 = 10;
  r.pricestart4 = 15;
  return r;
}

// The tests tell sub-steps apart by their address; the two events are there only to satisfy the
// interface.
struct Substep : ITutorialSubstep {
  eng::SceneEvent<> start, complete;
  eng::SceneEvent<>& OnStartFunctions() override { return start; }
  eng::SceneEvent<>& OnCompleteFunctions() override { return complete; }
};

// One object plays both roles: it says which sub-step is current and which one is the hand cart's
// earning step. Pointing current at earning makes them match, pointing it at other gives a running
// sub-step that does not.
struct Tutorial : ITycoonTutorialManager, ITycoonSubStepHolder {
  Substep earning, other;
  const ITutorialSubstep* current = nullptr;
  bool BypassTutorial() const override { return false; }
  const ITutorialSubstep* GetCurrentSubStep() const override { return current; }
  void OnLandOwnerChanged(int) override {}
  void StartMissionActivationStep() override {}
  const ITutorialSubstep* HandCartEarningSubStep() const override { return &earning; }
  bool IsTycoonStartActive() const override { return false; }
};

class LevelFormulas : public ::testing::Test {
 protected:
  // Each test gets a new world and manager, and one frame runs before the first price is asked
  // for.
  void SetUp() override {
    manager_ = &w_.NewScene().CreateObject("BuildingManager").AddComponent<BuildingManager>();
    w_.Frames(1);
  }
  // Prices are asked of the manager object, whereas CalculateValue is called on the class without
  // one.
  double Price(const ContainerUpgradeData& row, int level) const {
    return manager_->CalculatePrice(row, level);
  }

  eng::testing::TestWorld w_;
  BuildingManager* manager_ = nullptr;
};

TEST_F(LevelFormulas, PricesDoubleUpToTheCapAndNeverFallBelowTheBase) {
  // Level 0 costs the base, and each level above it multiplies once more. Level 6 gives 100 x 64 =
  // 6400; level 7 would give 12800 and is held at the cap of 10000.
  const ContainerUpgradeData doubling = Row(100, 2, 10000);
  for (const auto& [level, price] :
       std::vector<std::pair<int, double>>{{0, 100}, {1, 200}, {3, 800}, {6, 6400}, {7, 10000}})
    EXPECT_EQ(Price(doubling, level), price) << level;
  // 100 x 0.5 four times is 6.25, which is raised to 100.
  EXPECT_EQ(Price(Row(100, 0.5f, 10000), 4), 100) << "a product below the base gives the base";
  ContainerUpgradeData free = doubling;
  // Levels below freeCount cost nothing, but they still count in the multiplication: level 2, the
  // first one paid, costs 100 x 2 x 2 = 400 and not the base.
  free.freeCount = 2;
  EXPECT_EQ(Price(free, 1), 0);
  EXPECT_EQ(Price(free, 2), 400);
}

TEST_F(LevelFormulas, PricesAccumulateIn32BitFloats) {
  // Thirty multiplications let the rounding of each step add up until it shows in the third
  // decimal. The high cap keeps out of the way. Reckoning in doubles would change the prices
  // players see.
  const ContainerUpgradeData row = Row(100, 1.1f, 100000000);
  EXPECT_EQ(static_cast<float>(Price(row, 30)), 1744.9417f);
  EXPECT_NE(Price(row, 30), 1744.9402) << "not the 64-bit product";
}

TEST_F(LevelFormulas, EachStepTakesTheMultiplierOfItsBand) {
  // A base of 1 and a very high cap keep both limits from touching the prices, which would spoil
  // the ratios.
  ContainerUpgradeData row = Row(1, 1, 1 << 30);
  row.pricemulti1 = 1.5f;
  row.pricemulti2 = 1.25f;
  row.pricemulti3 = 1.125f;
  row.pricemulti4 = 1.0625f;
  row.pricestart2 = 9;
  row.pricestart3 = 19;
  row.pricestart4 = 29;
  // The ratio of the prices of levels L + 1 and L is the multiplier of step L.
  for (const auto& [step, multi] : std::vector<std::pair<int, double>>{
           {9, 1.5}, {10, 1.25}, {19, 1.25}, {20, 1.125}, {29, 1.125}, {30, 1.0625}})
    EXPECT_NEAR(Price(row, step + 1) / Price(row, step), multi, 1e-5) << step;
}

TEST_F(LevelFormulas, TheHandCartsEarningSubStepMakesEveryLevelFree) {
  Tutorial tutorial;
  // The same object is registered under both interfaces, since the price depends on the current
  // sub-step and on the hand cart's one. Both entries are removed at the end because the object is
  // local.
  ITycoonTutorialManager::Register(&tutorial);
  ITycoonSubStepHolder::Register(&tutorial);
  const ContainerUpgradeData row = Row(100, 2, 10000);
  // Another sub-step being current changes nothing: 100 x 2 x 2 x 2 = 800.
  tutorial.current = &tutorial.other;
  EXPECT_EQ(Price(row, 3), 800);
  tutorial.current = &tutorial.earning;
  EXPECT_EQ(Price(row, 3), 0);
  ITycoonTutorialManager::Unregister(&tutorial);
  ITycoonSubStepHolder::Unregister(&tutorial);
}

TEST_F(LevelFormulas, ValuesFollowTheirLineOrTheirBandsWithinTheLimits) {
  ContainerUpgradeData line;
  // This flag chooses the straight line from baseValue to maxValue over maxLvl levels. Level 25 of
  // 50 gives 10 + 100 x 25 / 50 = 60, and level 60 gives 130, above maxValue, as the line is not
  // capped.
  line.equalDistanceValue = 1;
  line.baseValue = 10;
  line.maxValue = 110;
  line.maxLvl = 50;
  EXPECT_EQ(BuildingManager::CalculateValue(line, 25), 60);
  EXPECT_EQ(BuildingManager::CalculateValue(line, 60), 130) << "the line goes on past maxLvl";
  // The line divides by maxLvl, so zero gives the base value and logs one error.
  line.maxLvl = 0;
  EXPECT_EQ(BuildingManager::CalculateValue(line, 5), 10) << "no line without levels";
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "maxLvl 0"), 1) << w_.Logs().Dump();

  ContainerUpgradeData bands;
  bands.baseValue = 10;
  bands.maxValue = 1000;
  bands.valuemulti1 = 2;
  bands.valuemulti2 = 3;
  bands.valuestart2 = 1;
  bands.valuestart3 = 100;
  bands.valuestart4 = 200;
  EXPECT_EQ(BuildingManager::CalculateValue(bands, 0), 10);
  // Steps 0 and 1 take the first multiplier and step 2 the second, as valuestart2 is 1: 10, 20,
  // 40, 120.
  EXPECT_EQ(BuildingManager::CalculateValue(bands, 3), 10 * 2 * 2 * 3);
  EXPECT_EQ(BuildingManager::CalculateValue(bands, 20), 1000);
  bands.valuemulti1 = 0.5f;
  EXPECT_EQ(BuildingManager::CalculateValue(bands, 1), 10) << "first the lower limit";
  // The product is 5 again and is raised to 10. The cap of 5 is not applied to that result, so a
  // value caught by the lower limit skips the upper one.
  bands.maxValue = 5;  // a row whose cap lies below its base
  EXPECT_EQ(BuildingManager::CalculateValue(bands, 1), 10);
  // Now the product is 20, which passes the lower limit and is cut to 5.
  bands.valuemulti1 = 2;
  EXPECT_EQ(BuildingManager::CalculateValue(bands, 1), 5) << "then the upper limit";
}

TEST_F(LevelFormulas, ExpansionsStepByTheirIncrementUpToTheCap) {
  // Expansions add instead of multiplying: two steps give 100 + 2 x 25 = 150, and ten would give
  // 350, held at 200.
  ContainerExpandData e;
  e.baseValue = 100;
  e.increment = 25;
  e.maxValue = 200;
  EXPECT_EQ(BuildingManager::CalculateValue(e, 0), 100);
  EXPECT_EQ(BuildingManager::CalculateValue(e, 2), 150);
  EXPECT_EQ(BuildingManager::CalculateValue(e, 10), 200);
}

TEST_F(LevelFormulas, LevelKeysNameTheKindTheLayerAndTheStatistic) {
  UpgradeableBuilding building;
  building.buildingType = BuildingType::StoneCutting;
  building.Id = "StoneCutting";
  // The layer name brings its own underscore. Index 0 puts it into the key before the statistic,
  // and -1 leaves the layer out. Levels are saved under these keys, so a change of format would no
  // longer find the old ones.
  building.LayerNames = {LayerData{"_Car"}};
  EXPECT_EQ(BuildingManager::GetBuildingDataKey(building, "Hire", 0), "StoneCutting_StoneCutting_Car_Hire");
  EXPECT_EQ(BuildingManager::GetBuildingDataKey(building, "Earning", -1),
            "StoneCutting_StoneCutting_Earning");
  EXPECT_EQ(BuildingUpgradeTypeName(BuildingUpgradeType::Expand), "Expand");
  EXPECT_EQ(building.GetName(), "Unnamed Building") << "without a name text";
}

}  // namespace
