/*
 * Checks the buildings' start values, the water block and the cookhouse's full warning on a
 * freshly built village. Build() lets the rig call back to put the village in and returns both
 * together; Kind() then fetches a building by object name as its own class. The tests set
 * capacities, looks and stock directly, run the check that depends on them, and read the outcome
 * from the goods panel, the blocker flag or the saved counters. They switch to the TYCOON state
 * before they look at the panel.
 */
#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/buildings/Cookhouse.h"
#include "village/buildings/House.h"
#include "village/buildings/Watermill.h"
#include "village/scene/BuildVillageObjects.h"

namespace {

using S = GameStates;

// Derives from the rig so that a test reaches the core, the view and the village through one
// object.
struct Built : PresentationRig {
  VillageObjects village;
};

// The game scene up to the village; the start steps have run.
Built Build(eng::testing::TestWorld& w) {
  // Filled by the callback while the rig is being built, so it holds a value only once that call
  // has returned.
  std::optional<VillageObjects> village;
  PresentationRig rig = PresentationRig::Build(
      w, [&](eng::Scene& scene, PresentationRig&) { village.emplace(BuildVillageObjects(scene)); });
  return Built{rig, *village};
}

GameData& Game() {
  return *GlobalVariables::GameData.Get();
}

template <class T>
T& Kind(Built& b, const char* object) {
  // The cast checks the building's real class, so a name that belongs to another kind is reported
  // with the object.
  auto* building = dynamic_cast<T*>(b.village.Building(object));
  EXPECT_NE(building, nullptr) << object;
  return *building;
}

// The template's houses drink nothing at their first look; the test steps
// the house on to a later look and checks what it drinks there.
House& SetHouse(eng::testing::TestWorld& w, Built& b, const char* object, int look, float water,
                bool unlocked = true) {
  House& house = Kind<House>(b, object);
  if (unlocked) house.UnlockBuilding();
  w.Frames(1);
  // Each upgrade moves the house on by one look, and the demand grows with it: 2 + 1 = 3 at look
  // 1.
  for (int i = 0; i < look; ++i) house.UpgradeBuilding();
  EXPECT_EQ(house.GetWaterConsumption(), water) << object;
  return house;
}

TEST(Village, TheGameStartsWithLockedBuildingsAtTheirFirstLevels) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  IBuildingFinder* finder = IBuildingFinder::Current();
  ASSERT_EQ(finder, &b.village.finder);
  for (BuildingType type :
       {BuildingType::Cookhouse, BuildingType::Watermill, BuildingType::StoneCutting, BuildingType::Tavern}) {
    IVillageBuilding* building = finder->GetBuildingByType(type);
    ASSERT_NE(building, nullptr) << static_cast<int>(type);
    EXPECT_EQ(building->Type(), type);
    EXPECT_FALSE(building->IsUnlocked());
  }
  // The capacities of level 0: the Capacity rows (and the watermill's expansion).
  EXPECT_EQ(finder->GetBuildingByType(BuildingType::Cookhouse)->Capacity(), 100);
  EXPECT_EQ(finder->GetBuildingByType(BuildingType::Watermill)->Capacity(), 11);
  // A building without a capacity statistic reports 0 rather than failing.
  EXPECT_EQ(finder->GetBuildingByType(BuildingType::Tavern)->Capacity(), 0) << "no capacity statistic";
  EXPECT_TRUE(finder->GetBuildingByType(BuildingType::Carriage)->IsUnlocked()) << "the depot is always open";
  ASSERT_EQ(finder->Houses().size(), 7u);
  EXPECT_EQ(finder->Houses()[0], &Kind<House>(b, "House_1"));
  EXPECT_EQ(finder->Houses()[6], &Kind<House>(b, "House_7"));

  // The village layout of a new game: food against the cookhouse's capacity, no water panel.
  b.core.states.ChangeState(S::TYCOON);
  w.Seconds(0.2);
  ResourcePanelTycoonUI& goods = b.view.hud.goods;
  EXPECT_EQ(goods.FoodText->Text(), "5.0 / 100.0");
  EXPECT_EQ(goods.StoneCutText->Text(), "40");
  EXPECT_FALSE(goods.WaterPanelObject->ActiveSelf());
  EXPECT_EQ(goods.WaterCurrentText->Text(), "0.0");
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0) << w.Logs().Dump();
}

TEST(Village, ABlockIsCountedOnlyWhenWaterRunsShort) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  Watermill& mill = Kind<Watermill>(b, "Watermill");
  mill.UnlockBuilding();
  mill.capacity = 6;
  SetHouse(w, b, "House_1", 1, 3);  // the row's 2 + look 1
  SetHouse(w, b, "House_2", 1, 3);
  // This house would need 6 more, but it is locked and so adds nothing: the demand stays at 3 + 3
  // = 6, equal to the mill's capacity.
  SetHouse(w, b, "House_3", 3, 6, /*unlocked=*/false);
  std::vector<bool> changes;
  Watermill::OnWaterBlockerChange->Add([&](bool blocked) { changes.push_back(blocked); });
  b.core.states.ChangeState(S::TYCOON);
  w.Seconds(0.2);
  ResourcePanelTycoonUI& goods = b.view.hud.goods;
  EXPECT_FALSE(*Watermill::IsWaterBlocker);  // supply equal to demand is enough
  EXPECT_EQ(goods.WaterCurrentText->Text(), "6.0");
  EXPECT_EQ(goods.WaterCurrentText->GetColor(), ResourcePanelTycoonUI::kSuppliedColor);

  // The count rises only on the step from supplied to short. 5.9 blocks (1), 5.8 is still blocked
  // and adds nothing, 6 lifts the block, and the second 5.9 blocks again (2).
  const std::vector<std::pair<double, bool>> steps = {{5.9, true}, {5.8, true}, {6, false}, {5.9, true}};
  for (const auto& [capacity, blocked] : steps) {
    mill.capacity = capacity;
    // Setting the capacity field tells nobody, so the panel is notified by hand and works out the
    // block anew.
    goods.OnBuildingUpgraded(&mill);
    EXPECT_EQ(*Watermill::IsWaterBlocker, blocked) << capacity;
    EXPECT_EQ(goods.WaterCurrentText->GetColor(),
              blocked ? ResourcePanelTycoonUI::kBlockedColor : ResourcePanelTycoonUI::kSuppliedColor);
  }
  EXPECT_EQ(Game().GetInt("waterFullCount", 0), 2);
  EXPECT_EQ(changes, (std::vector<bool>{true, false, true}));

  // A locked watermill shows no supply, while its capacity still decides.
  mill.LockBuilding();
  // 7 covers the demand of 6, so the block is lifted even though the panel shows a supply of 0.0.
  mill.capacity = 7;
  goods.OnHouseUpgrade();
  EXPECT_EQ(goods.WaterCurrentText->Text(), "0.0");
  EXPECT_FALSE(*Watermill::IsWaterBlocker);
}

TEST(Village, TheCookhouseCountsEachNewlyShownFullWarning) {
  eng::testing::TestWorld w;
  Built b = Build(w);
  Cookhouse& cookhouse = Kind<Cookhouse>(b, "Cookhouse");
  auto& inventory = b.core.save.inventory;  // 5 food
  cookhouse.capacity = 10;
  // With a capacity of 10 the warning shows at 9, 10 and 11 and not at 4, 5 or 13. It newly
  // appears at the first and the last 9; at 10 and 11 it is already up, which makes a count of 2.
  const std::vector<std::pair<int, bool>> steps = {{5, false},  {9, true},  {10, true}, {11, true},
                                                   {13, false}, {4, false}, {9, true}};
  for (const auto& [food, full] : steps) {
    // AddFood takes a difference, so going from 13 to 4 adds -9.
    inventory.AddFood(food - inventory.GetQuantity(InventoryItemTypes::FOOD));
    cookhouse.CheckIsCapacityFull();
    EXPECT_EQ(cookhouse.IsFullWarningShown(), full) << food;
  }
  EXPECT_EQ(Game().GetInt("cookHouseFullCount", 0), 2);
}

}  // namespace
