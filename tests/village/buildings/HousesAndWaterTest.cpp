// The houses and the watermill in the village: what a house drinks at each
// look, what the cycles pay, and the water shortage that the head-up display
// decides and the building manager applies to the last unlocked house.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/neighbours/ITutorialSubstep.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/core/SceneEvent.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/House.h"
#include "village/buildings/Watermill.h"
#include "village/scene/VillageGoodsWatch.h"
#include "village/upgrades/BaseUpgradeButton.h"

namespace {

struct DoubleBoost : IBoostHandler {
  float GetMultiplier() const override { return 2; }
};

struct Step : ITutorialSubstep {
  eng::SceneEvent<> start, complete;
  eng::SceneEvent<>& OnStartFunctions() override { return start; }
  eng::SceneEvent<>& OnCompleteFunctions() override { return complete; }
};

struct Steps : ITycoonSubStepHolder {
  Step house;
  std::vector<const ITutorialSubstep*> completed;
  void OnLandOwnerChanged(int) override {}
  void StartMissionActivationStep() override {}
  bool IsTycoonStartActive() const override { return false; }
  const ITutorialSubstep* UnlockHouseSubStep() const override { return &house; }
  void CompleteSubState(const ITutorialSubstep* step) override { completed.push_back(step); }
};

struct CurrentStep : village_test::FakeTutorial {
  const ITutorialSubstep* current = nullptr;
  const ITutorialSubstep* GetCurrentSubStep() const override { return current; }
};

class HousesAndWater : public village_test::VillageTest {
 protected:
  void TearDown() override {
    ITycoonSubStepHolder::Unregister(&steps_);
    VillageTest::TearDown();
  }
  // The village with the sheet's water of each house set by the test.
  void BuildWithWater(const std::vector<std::pair<const char*, int>>& water) {
    Build([&](GameData&) {
      for (const auto& [id, w] : water) Row(id)->waterConsumption = w;
    });
    village_->finder.Owner().AddComponent<VillageGoodsWatch>().goods = &rig_->hud().goods;
    w_.Frames(1);
  }
  House& TheHouse(const char* object) { return dynamic_cast<House&>(B(object)); }
  Watermill& TheMill() { return dynamic_cast<Watermill&>(B("Watermill")); }
  // Unlocks the house and steps it to that look.
  House& Open(const char* object, int look) {
    House& house = TheHouse(object);
    house.UnlockBuilding();
    for (int i = 0; i < look; ++i) house.UpgradeBuilding();
    return house;
  }
  LandData& Land() { return *Game().Map->GetInitialLandData(); }
  // Runs one payment of each house and tells which of them paid.
  std::vector<bool> Paid(const std::vector<House*>& houses) {
    std::vector<bool> out;
    for (House* h : houses) {
      const double before = Land().GetMoney();
      h->SetCycleEarning();
      out.push_back(Land().GetMoney() > before);
    }
    return out;
  }
  // A new supply, as a capacity purchase refreshes the water.
  void SetMillCapacity(double capacity) {
    TheMill().capacity = capacity;
    rig_->hud().goods.OnBuildingUpgraded(&TheMill());
  }

  Steps steps_;
};

TEST_F(HousesAndWater, AHouseDrinksNothingAtItsFirstLookAndTheSheetPlusItsLookAfter) {
  BuildWithWater({{"House_1", 3}, {"House_2", 0}});
  House& house = TheHouse("House_1");
  BuildViewUpgrade* view = house.GetBuildView();
  ASSERT_NE(view, nullptr);
  const std::vector<std::pair<int, float>> looks = {{0, 0}, {1, 4}, {2, 5}, {3, 6}};
  for (const auto& [look, water] : looks) {
    while (view->GetCurrentIndex() < look) house.UpgradeBuilding();
    EXPECT_EQ(house.GetWaterConsumption(), water) << "look " << look;
  }
  EXPECT_EQ(Game().GetInt("BuildingViewHouse_1", -1), 3) << "the look is saved";
  house.UpgradeBuilding();
  EXPECT_EQ(view->GetCurrentIndex(), 3) << "the last of the four looks";

  // A Speed milestone of the house steps its look; other kinds and other houses do not.
  House& other = TheHouse("House_2");
  BaseUpgradeButton::OnBuildingUpdate->Raise(&other, BuildingUpgradeType::Earning);
  EXPECT_EQ(other.GetBuildView()->GetCurrentIndex(), 0);
  BaseUpgradeButton::OnBuildingUpdate->Raise(&other, BuildingUpgradeType::Speed);
  EXPECT_EQ(other.GetBuildView()->GetCurrentIndex(), 1);
  EXPECT_EQ(other.GetWaterConsumption(), 1) << "a sheet value of 0 and look 1";

  // A house without a row drinks as if its sheet said 0.
  House& rowless = TheHouse("House_3");
  rowless.UpgradeBuilding();
  rowless.UpgradeBuilding();
  rowless.Id = "House_WithoutRow";
  EXPECT_EQ(rowless.GetWaterConsumption(), 2);
}

TEST_F(HousesAndWater, OnlyTheLastUnlockedHouseStandsDryWhileTheWaterIsShort) {
  BuildWithWater({{"House_1", 3}, {"House_2", 3}, {"House_4", 0}, {"House_6", 0}});
  TheMill().UnlockBuilding();
  SetMillCapacity(10);
  House& h1 = Open("House_1", 1);   // drinks 4
  House& h2 = Open("House_2", 3);   // drinks 6
  House& h3 = TheHouse("House_3");  // not unlocked: drinks nothing, never blocked
  h3.UpgradeBuilding();
  w_.Frames(1);
  EXPECT_FALSE(*Watermill::IsWaterBlocker) << "10 is not below 10";
  EXPECT_EQ(rig_->hud().goods.WaterCurrentText->Text(), "10.0");
  EXPECT_EQ(rig_->hud().goods.WaterLimitText->Text(), "10.0");

  House& h4 = Open("House_4", 1);  // drinks 1: its unlock and look recompute the water
  w_.Frames(1);
  EXPECT_TRUE(*Watermill::IsWaterBlocker);
  EXPECT_EQ(Game().GetInt("waterFullCount", 0), 1);
  EXPECT_EQ(Paid({&h1, &h2, &h4}), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(h4.IsBlocked);
  EXPECT_TRUE(h4._blockerImage->ActiveSelf()) << "the sign shows over the dry house";
  EXPECT_FALSE(h1._blockerImage->ActiveSelf());

  // A house unlocked during the shortage pays until the blocker changes again.
  House& h6 = Open("House_6", 0);
  w_.Frames(1);
  EXPECT_EQ(Paid({&h4, &h6}), (std::vector<bool>{false, true}));

  SetMillCapacity(11);
  EXPECT_FALSE(*Watermill::IsWaterBlocker);
  EXPECT_EQ(Paid({&h1, &h2, &h4, &h6}), (std::vector<bool>{true, true, true, true}));
  EXPECT_FALSE(h4._blockerImage->ActiveSelf());
  EXPECT_EQ(Game().GetInt("waterFullCount", 0), 1) << "the end of a shortage counts nothing";

  SetMillCapacity(9);
  EXPECT_EQ(Game().GetInt("waterFullCount", 0), 2);
  EXPECT_EQ(Paid({&h1, &h2, &h4, &h6}), (std::vector<bool>{true, true, true, false}))
      << "the last Unlocked house of the list is now House_6";
  EXPECT_FALSE(h3.IsBlocked);

  // The supply is the watermill's capacity whatever its own state.
  TheMill().LockBuilding();
  SetMillCapacity(11);
  EXPECT_FALSE(*Watermill::IsWaterBlocker);
}

TEST_F(HousesAndWater, HouseAndMillCyclesPayTheirEarningsAndADryHouseOnlySkipsThePayment) {
  DoubleBoost boost;
  BuildWithWater({});
  village_->income.IncomeBooster = &boost;
  House& house = Open("House_1", 0);
  Watermill& mill = TheMill();
  mill.UnlockBuilding();
  house.Earning = 10.7;
  house.Speed = 3.9;
  mill.Earning = 55.5;
  const double money = Land().GetMoney(), people = Land().GetPopulation();
  house.SetCycleEarning();
  EXPECT_EQ(Land().GetMoney() - money, 21) << "(int)(10.7 x 2)";
  EXPECT_EQ(Land().GetPopulation() - people, 3) << "(int) Speed, never boosted";
  mill.SetCycleEarning();
  EXPECT_EQ(Land().GetMoney() - money, 21 + 111);
  Watermill::SetWaterBlocker(true);
  mill.SetCycleEarning();
  EXPECT_EQ(Land().GetMoney() - money, 21 + 222) << "the shortage does not stop the mill";
  Watermill::SetWaterBlocker(false);

  // A blocked house's cycle runs out and starts over, paying nothing.
  village_->income.IncomeBooster = nullptr;
  house.SetBlocker(true);
  rig_->To(GameStates::TYCOON);
  const double cycle = house.CycleLength();
  ASSERT_GT(cycle, 0);
  ASSERT_TRUE(w_.Until([&] { return house.CycleTime() >= cycle - 0.1; }, cycle + 1));
  w_.Seconds(0.2);
  EXPECT_LT(house.CycleTime(), 0.2) << "the timer started over";
}

TEST_F(HousesAndWater,
       AHouseOrMillSavedLockedShowsAsASiteAtTheNextStartAndAHouseCountdownCompletesTheSubStep) {
  Build([&](GameData& game) {
    game.SetInt("HouseHouse_2Unlocked", static_cast<int>(BuildingState::Locked));
    game.SetInt("WatermillWatermillUnlocked", static_cast<int>(BuildingState::Locked));
    Row("House_4")->stoneCollection = 0;  // no rubble: the stone price
    Row("House_5")->stoneCollection = 0;  // neither: the countdown
    Row("House_5")->stoneUnlock = 0;
  });
  EXPECT_EQ(B("House_4").CurrentState(), BuildingState::Build);
  EXPECT_EQ(B("House_5").CurrentState(), BuildingState::Countdown);
  CurrentStep tutorial;
  ITycoonTutorialManager::Register(&tutorial);
  ITycoonSubStepHolder::Register(&steps_);
  for (const char* object : {"House_1", "House_2", "Watermill"})
    EXPECT_EQ(B(object).CurrentState(), BuildingState::Collection) << object;
  tutorial.current = &steps_.house;
  B("House_2").CountdownBuilding();
  EXPECT_EQ(steps_.completed, std::vector<const ITutorialSubstep*>{&steps_.house});
  tutorial.current = nullptr;
  B("House_3").CountdownBuilding();
  EXPECT_EQ(steps_.completed.size(), 1u) << "only while it is the current sub-step";
  ITycoonTutorialManager::Unregister(&tutorial);
}

}  // namespace
