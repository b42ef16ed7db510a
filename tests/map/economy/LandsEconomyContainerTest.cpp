// The lands' castle curves in the scene: loading the map-upgrade page, the
// first curve values of the saved lands, the loot page handed to the dice
// board's economy, and the curves a land tile finds.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "map/economy/LandEconomy.h"
#include "map/economy/LandsEconomyContainer.h"
#include "map/lands/Land.h"

namespace {

using eng::LogLevel;

// The first value tier starts at 1, so curve level 2 is already the base times 1.5, up to the cap
// of 1000. The price factors are left unset because these tests look at values only.
std::shared_ptr<MapLandData> Row(int land, std::string type, double base, int baseLevel = 0) {
  auto r = std::make_shared<MapLandData>();
  r->Id = land;
  r->upgradeType = std::move(type);
  r->landType = "Village";
  r->baseLevel = baseLevel;
  r->maxLvl = 20;
  r->basePrice = 100;
  r->maxPrice = 10000;
  r->baseValue = base;
  r->maxValue = 1000;
  r->valuemulti1 = r->valuemulti2 = r->valuemulti3 = r->valuemulti4 = 1.5f;
  r->valuestart1 = 1;
  r->valuestart2 = 5;
  r->valuestart3 = 10;
  r->valuestart4 = 15;
  return r;
}

// The four rows of a land: income and population per second, attack, defence.
Page<MapLandData> FourRows(int land, double income, double population, double attack, double defence,
                           int baseLevel = 0) {
  // The building is named by the upgrade type alone; the order of the rows carries no meaning.
  return {Row(land, "Earning", income, baseLevel), Row(land, "Population", population, baseLevel),
          Row(land, "Attack", attack, baseLevel), Row(land, "Defense", defence, baseLevel)};
}

// Takes the left page by value and returns it, so neither argument changes. The rows themselves
// are shared and not copied, since a page holds pointers.
Page<MapLandData> operator+(Page<MapLandData> a, const Page<MapLandData>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class LandsEconomyTest : public ::testing::Test {
 protected:
  // The container with curve assets for `assets` lands (four-entry threshold
  // lists, every building offered), and a saved map of the lands with these ids.
  void Build(int assets, const std::vector<int>& landIds) {
    // The game has to be in place before UpdateEconomy is called, because the container reaches
    // the saved lands through GlobalVariables.
    game_ = std::make_shared<GameData>(1, 1, Vector3DataType{}, Vector3DataType{}, 1, Vector3DataType{},
                                       Vector3DataType{}, 1, 1);
    // Replaces the map's list, so the saved lands are exactly the given ids in the given order.
    // Tests rely on this order being free to differ from the ids.
    game_->Map->LandList = save::NewList<save::Ptr<LandData>>();
    for (int id : landIds)
      game_->Map->LandList->push_back(std::make_shared<LandData>(id, KingdomFamily::FREE_LAND, 0, 0, 50,
                                                                 LandLevel::Level1, 0, 0, 0, 0, 0, 0, 0, 0,
                                                                 LandType::Village));
    GlobalVariables::GameData = game_;
    scene_ = &w_.NewScene();
    container_ = &scene_->CreateObject("LandsEconomyContainer").AddComponent<LandsEconomyContainer>();
    // Asset i stands for land i + 1. Every offer starts as true, so a flag found false later was
    // switched off by the load.
    for (int i = 0; i < assets; ++i) {
      auto e = std::make_shared<LandEconomySO>("Land " + std::to_string(i + 1));
      for (LandMLData* d : {&e->attackEconomy, &e->incomeEconomy, &e->populationEconomy, &e->defenceEconomy,
                            &e->landLevelEconomy})
        d->Value.levelThresholds = d->Price.levelThresholds = {0, 0, 0, 0};
      e->hasAttackUpgrade = e->hasIncomeUpgrade = e->hasPopulationUpgrade = e->hasDefenceUpgrade =
          e->hasLandUpgrade = true;
      container_->allEconomies.push_back(e);
    }
    // One frame lets the container start up before a test uses it.
    w_.Frames(1);
  }
  // The global reference would otherwise keep the game alive into the next test.
  void TearDown() override { GlobalVariables::GameData.Get().reset(); }
  // Goes by position in the saved list, not by land id.
  LandData& Saved(std::size_t position) { return *(*game_->Map->LandList)[position]; }
  // The index is the land id minus one. A test that has set an entry to null must not ask for it
  // here.
  LandEconomySO& Curves(std::size_t index) { return *container_->allEconomies[index]; }

  // Declared first and so destroyed last. The scene and container pointers below do not own
  // anything; they are null until Build has run, so each test calls Build first.
  eng::testing::TestWorld w_;
  std::shared_ptr<GameData> game_;
  eng::Scene* scene_ = nullptr;
  LandsEconomyContainer* container_ = nullptr;
};

// The load first withdraws every offer, then each row gives its own building back. Without that
// reset, land 3 would keep the offers it was built with.
TEST_F(LandsEconomyTest, LoadingOffersOnlyTheBuildingsThatHaveRows) {
  Build(3, {});
  // The unknown type "Speed" carries a base value of 77, which must not turn up in any of land 2's
  // curves.
  container_->UpdateEconomy(FourRows(1, 2, 3, 9, 8) +
                            Page<MapLandData>{Row(2, "Earning", 4), Row(2, "Speed", 77)});
  EXPECT_EQ(LandsEconomyContainer::Instance(), container_);
  EXPECT_TRUE(Curves(0).hasAttackUpgrade && Curves(0).hasIncomeUpgrade && Curves(0).hasPopulationUpgrade &&
              Curves(0).hasDefenceUpgrade);
  EXPECT_EQ(Curves(0).attackEconomy.Value.baseValue, 9);
  EXPECT_EQ(Curves(0).defenceEconomy.Value.baseValue, 8);
  EXPECT_EQ(Curves(0).incomeEconomy.Value.baseValue, 2);
  EXPECT_EQ(Curves(0).populationEconomy.Value.baseValue, 3);
  // Land 2 has an income row and a row of an upgrade type no building has.
  EXPECT_TRUE(Curves(1).hasIncomeUpgrade);
  EXPECT_FALSE(Curves(1).hasAttackUpgrade) << "no \"Attack\" row";
  EXPECT_FALSE(Curves(1).hasPopulationUpgrade || Curves(1).hasDefenceUpgrade);
  for (const LandMLData* d : {&Curves(1).attackEconomy, &Curves(1).populationEconomy,
                              &Curves(1).defenceEconomy, &Curves(1).landLevelEconomy})
    EXPECT_EQ(d->Value.baseValue, 0) << "the other row fills no curve";
  EXPECT_EQ(Curves(1).incomeEconomy.Value.baseValue, 4);
  // Land 3 has no rows at all.
  EXPECT_FALSE(Curves(2).hasAttackUpgrade || Curves(2).hasIncomeUpgrade || Curves(2).hasPopulationUpgrade ||
               Curves(2).hasDefenceUpgrade);
  for (std::size_t i = 0; i < 3; ++i) EXPECT_FALSE(Curves(i).hasLandUpgrade) << "no row offers a town hall";
  EXPECT_EQ(w_.Logs().Count(LogLevel::Error), 0) << w_.Logs().Dump();
}

// One bad row must not stop the page.
TEST_F(LandsEconomyTest, ARowOfALandWithoutCurvesIsReportedAndSkipped) {
  Build(2, {});
  container_->allEconomies[1] = nullptr;
  // Four rows have nowhere to go: land 3 is past the end, 0 and -7 are below the first id, and
  // land 2 has a null entry. The null row is skipped without a report, hence four errors and not
  // five.
  container_->UpdateEconomy({Row(3, "Attack", 5), Row(0, "Attack", 5), Row(-7, "Attack", 5),
                             Row(2, "Attack", 5), nullptr, Row(1, "Attack", 6)});
  EXPECT_EQ(w_.Logs().Count(LogLevel::Error, "has no land curves to fill"), 4) << w_.Logs().Dump();
  EXPECT_TRUE(w_.Logs().Has(LogLevel::Error, "\"Attack\" of land 3"));
  EXPECT_EQ(Curves(0).attackEconomy.Value.baseValue, 6) << "the rows after them still load";
}

// A new land gets its value at curve level 1 and, in the _Next fields, at level 2. Attack and
// defence keep fractions, while the per-second gains are cut to whole numbers.
TEST_F(LandsEconomyTest, LandsNotYetSetUpTakeTheirFirstCurveValues) {
  Build(2, {1, 2});
  // Land 2's buildings skip three levels; attack and defence start above their caps.
  container_->UpdateEconomy(FourRows(1, 1.8, 2.5, 9, 7) + FourRows(2, 12.9, 40.2, 2000, 1500, 3));
  const LandData& one = Saved(0);
  EXPECT_TRUE(one.IsLandInitialized);
  EXPECT_EQ(one.Attack, 9);
  // 9 x 1.5, the curve's second level.
  EXPECT_EQ(one.Attack_Next, 13.5f);
  EXPECT_EQ(one.Defence, 7);
  EXPECT_EQ(one.Defence_Next, 10.5f);
  EXPECT_EQ(one.IncomePerSecIncrease, 1) << "1.8 cut to a whole number";
  // Computed from the uncut 1.8 x 1.5 = 2.7. Starting from the stored 1 would give 1.5 and so 1.
  EXPECT_EQ(one.IncomePerSecIncrease_Next, 2) << "2.7";
  EXPECT_EQ(one.PopulationPerSecIncrease, 2) << "2.5";
  EXPECT_EQ(one.PopulationPerSecIncrease_Next, 3) << "3.75";
  const LandData& two = Saved(1);
  EXPECT_TRUE(two.IsLandInitialized);
  // The cap of 1000 is applied to grown values and not to the base. The next value can therefore
  // be lower than the current one, here 1000 after 2000.
  EXPECT_EQ(two.Attack, 2000) << "the base value itself, not capped";
  EXPECT_EQ(two.Attack_Next, 1000) << "curve level 2 is capped";
  EXPECT_EQ(two.Defence, 1500);
  EXPECT_EQ(two.Defence_Next, 1000);
  EXPECT_EQ(two.IncomePerSecIncrease, 12);
  // With three levels skipped, the first value is read at level 4 and the next at level 5, which
  // are curve levels 1 and 2.
  EXPECT_EQ(two.IncomePerSecIncrease_Next, 19) << "12.9 x 1.5 = 19.35 at level 5 with three skipped";
  EXPECT_EQ(two.PopulationPerSecIncrease, 40);
  EXPECT_EQ(two.PopulationPerSecIncrease_Next, 60) << "60.3";
}

// Filling the saved lands does not look at their ids, so the saved list has to be in id order for
// each land to get its own curves.
TEST_F(LandsEconomyTest, TheWalkGoesByListPositionAndStopsAtTheFirstLandSetUp) {
  // Position 0 holds land 3: it takes the curves of entry 0 (land 1).
  Build(3, {3, 1, 2});
  // Marks the middle land as set up, with a value that no curve here would produce.
  Saved(1).IsLandInitialized = true;
  Saved(1).Attack = 55;
  // Each land's attack differs, so the stored number tells which entry it came from: 11 at
  // position 0 means entry 0, where going by id would have given 33.
  container_->UpdateEconomy(FourRows(1, 1, 1, 11, 1) + FourRows(2, 1, 1, 22, 1) + FourRows(3, 1, 1, 33, 1));
  EXPECT_EQ(Saved(0).Attack, 11);
  EXPECT_TRUE(Saved(0).IsLandInitialized);
  EXPECT_EQ(Saved(1).Attack, 55) << "already set up: kept";
  EXPECT_FALSE(Saved(2).IsLandInitialized) << "after the first land set up, the walk has ended";
  EXPECT_EQ(Saved(2).Attack, 0);
}

// The first land decides for the whole save: once it is set up, the walk ends at once and even an
// uninitialised land behind it is left alone.
TEST_F(LandsEconomyTest, ALoadedSaveWhoseFirstLandIsSetUpKeepsEveryStoredValue) {
  Build(2, {1, 2});
  for (std::size_t i = 0; i < 2; ++i) {
    LandData& land = Saved(i);
    land.IsLandInitialized = true;
    // The numbers 40 to 43 differ from what the rows would give, such as 9 or 13.5, so any
    // overwrite shows.
    land.Attack = 40;
    land.Defence_Next = 41;
    land.IncomePerSecIncrease = 42;
    land.PopulationPerSecIncrease_Next = 43;
  }
  Saved(1).IsLandInitialized = false;  // even one behind it that is not
  container_->UpdateEconomy(FourRows(1, 1, 1, 9, 9) + FourRows(2, 1, 1, 9, 9));
  for (std::size_t i = 0; i < 2; ++i) {
    EXPECT_EQ(Saved(i).Attack, 40) << i;
    EXPECT_EQ(Saved(i).Defence_Next, 41) << i;
    EXPECT_EQ(Saved(i).IncomePerSecIncrease, 42) << i;
    EXPECT_EQ(Saved(i).PopulationPerSecIncrease_Next, 43) << i;
  }
}

// A land without curves is passed over and the walk goes on, unlike at a land already set up,
// which ends it. Position 2 meets a null entry and positions 3 and 4 lie past the end, which makes
// three errors.
TEST_F(LandsEconomyTest, ALandListLongerThanTheCurvesIsReportedAndTheLandLeftAsItIs) {
  Build(2, {1, 2, 3, 4});
  container_->allEconomies[1] = nullptr;
  container_->UpdateEconomy(FourRows(1, 1, 1, 9, 9));
  EXPECT_TRUE(Saved(0).IsLandInitialized);
  for (std::size_t i = 1; i < 4; ++i) EXPECT_FALSE(Saved(i).IsLandInitialized) << i;
  EXPECT_EQ(w_.Logs().Count(LogLevel::Error, "has no castle curves; it keeps its values"), 3)
      << w_.Logs().Dump();
  // The message counts positions from 1, so list index 3 is reported as position 4.
  EXPECT_TRUE(w_.Logs().Has(LogLevel::Error, "land 4 at position 4"));
}

// The dice board's economy as a test sees it: what it was handed, in order.
class RecordingLootEconomy : public ILootEconomyDataSO {
 public:
  // Resets go into the same list as the items, so one comparison covers both the calls and their
  // order.
  void ResetAll() override { calls.push_back("reset"); }
  void UpdateEconomyItem(std::string_view key, std::string_view values) override {
    // The arguments are views that need not outlive the call, so they are copied into a string.
    calls.push_back(std::string(key) + "=" + std::string(values));
  }
  std::vector<std::string> calls;
};

// Each page begins with a reset, so a second page replaces the first instead of adding to it.
TEST_F(LandsEconomyTest, TheLootPageIsHandedToTheLootEconomyInOrderAfterAReset) {
  Build(0, {});
  const auto row = [](std::string id, std::string value) {
    return std::make_shared<ContainerStringData>(ContainerStringData{std::move(id), std::move(value)});
  };
  // The null row is left out of the calls, while a row with an empty value is still handed on.
  const Page<ContainerStringData> page = {row("RaidLandHealth_1", "2;4"), row("RaidRelationDrop_1", "5"),
                                          nullptr, row("RaidLandHealth_2", "")};
  // Without a loot economy the page is dropped and not kept for later: the calls recorded below
  // begin with the next update.
  container_->UpdateLootEconomy(page);  // none yet: nothing happens
  EXPECT_EQ(w_.Logs().Count(LogLevel::Error), 0);
  auto loot = std::make_shared<RecordingLootEconomy>();
  container_->lootEconomy = loot;
  container_->UpdateLootEconomy(page);
  container_->UpdateLootEconomy({row("ShieldLand_1", "0.1;0.2")});
  EXPECT_EQ(loot->calls, (std::vector<std::string>{"reset", "RaidLandHealth_1=2;4", "RaidRelationDrop_1=5",
                                                   "RaidLandHealth_2=", "reset", "ShieldLand_1=0.1;0.2"}));
}

// The lookup happens on first use, and its result stays with the tile even when the container's
// entry is replaced later.
TEST_F(LandsEconomyTest, ATileFindsTheCurvesOfItsLandOnceAndKeepsThem) {
  Build(3, {});
  // Builds a tile with its Land on the same object, which is where LandEconomy takes the id from.
  // An id of 0 means that no Land is added.
  const auto tile = [&](int landId) -> LandEconomy& {
    eng::SceneObject& o = scene_->CreateObject("Land " + std::to_string(landId));
    if (landId != 0) o.AddComponent<Land>().SetLandID(landId);
    return o.AddComponent<LandEconomy>();
  };
  LandEconomy& two = tile(2);
  LandEconomy& preset = tile(3);
  auto own = std::make_shared<LandEconomySO>("set on the tile");
  // Given before the first use, so the tile has its curves already and need not ask the container
  // for entry 2.
  preset._economyData = own;
  LandEconomy& none = tile(0);
  LandEconomy& beyond = tile(9);
  w_.Frames(1);
  const auto first = container_->allEconomies[1];
  EXPECT_EQ(two.economyData(), first) << "entry land id - 1";
  // Swaps the entry in the container, so a second lookup would now return a different object.
  container_->allEconomies[1] = std::make_shared<LandEconomySO>("loaded later");
  EXPECT_EQ(two.economyData(), first) << "kept from the first use";
  EXPECT_EQ(preset.economyData(), own);
  // Checked before the last two tiles are asked: merely existing for a frame reports nothing, and
  // the error comes with the first request.
  EXPECT_EQ(w_.Logs().Count(LogLevel::Error), 0);
  EXPECT_EQ(none.economyData(), nullptr) << "no land on the object";
  EXPECT_TRUE(w_.Logs().Has(LogLevel::Error, "land 0 has no castle curves")) << w_.Logs().Dump();
  // Id 9 points past the three entries, so the tile gets null and has to be handled by the caller.
  EXPECT_EQ(beyond.economyData(), nullptr);
  EXPECT_TRUE(w_.Logs().Has(LogLevel::Error, "land 9 has no castle curves")) << w_.Logs().Dump();
}

}  // namespace
