// The buildings' statistics in the game scene: their first levels from the
// rows, the upgrade events, the earning cycle on village time, the stored
// amount, the per-second shares and the release of queued movers; and the
// building finder's lists, draws and hired movers.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/data/DataManager.h"
#include "core/save/MissionData.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/CollectionStateHandler.h"
#include "village/buildings/IBuildingMover.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeEarningUp.h"

namespace {

// A mover standing on a road node, remembering where it was sent.
struct FakeMover : eng::Component, IBuildingMover {
  // The road node this mover claims to stand on, set by the test; null means it stands on none.
  const eng::Component* at = nullptr;
  // Destinations in the order they were given. Empty means that the building has not released the
  // mover yet, and the size counts its releases.
  std::vector<eng::Component*> sentTo;
  const eng::Component* CurrentWaypoint() const override { return at; }
  void SetDestination(eng::Component& waypoint) override { sentTo.push_back(&waypoint); }
};

// A building that counts its paying cycles.
struct CountingBuilding : SpawnerBuilding {
  int cycles = 0;
  // Replaces the payment by a count, so a test sees when a cycle ends without any earning getting
  // in the way.
  void SetCycleEarning() override { ++cycles; }
};

class BuildingStatistics : public village_test::VillageTest {
 protected:
  // Fetches the data row a statistic is worked out from, so the expected values follow the data
  // instead of being copied into the tests.
  std::shared_ptr<ContainerUpgradeData> Upgrade(BuildingUpgradeType type, const char* id) {
    return rig_->core.data.GetUpgradeData(type, id);
  }
  BuildingFinder& Finder() { return village_->finder; }
};

TEST_F(BuildingStatistics, StatisticsStartAtTheSavedLevelsAndOnlyWhereSwitchedOn) {
  Build([](GameData& game) {
    // The upgrade levels are saved under keys with underscores between the parts, the stored
    // amount under one without. The quarter in 500.25 is exact in a float, so it can be compared
    // exactly after loading.
    game.SetInt("Cookhouse_Cookhouse_Capacity", 2);
    game.SetInt("Farm_Farm_Expand", 3);
    game.SetFloat("CookhouseCookhouseCurrentCapacity", 500.25f);
  });
  const auto cookRow = Upgrade(BuildingUpgradeType::Capacity, "Cookhouse");
  UpgradeableBuilding& cook = B("Cookhouse");
  // The saved level 2 goes through the same formula the game uses, with the building's own row.
  EXPECT_DOUBLE_EQ(cook.Capacity(), BuildingManager::CalculateValue(*cookRow, 2));
  EXPECT_EQ(cook.CurrentCapacity, 500.25) << "reloaded as saved, beyond the capacity";
  EXPECT_EQ(B("Stoneyard").Earning, 0) << "the stone yard does not earn";
  UpgradeableBuilding& farm = B("Farm");
  EXPECT_FLOAT_EQ(static_cast<float>(farm.Expand), 1.6f);
  // The farm has no saved capacity level, so its capacity is the row's base value plus the
  // expansion, which is about 1.6 at level 3.
  EXPECT_DOUBLE_EQ(farm.Capacity(), Upgrade(BuildingUpgradeType::Capacity, "Farm")->baseValue + farm.Expand);
  UpgradeableBuilding& tavern = B("Tavern");
  // With no saved level the earning is the row's base value itself.
  EXPECT_EQ(tavern.Earning, Upgrade(BuildingUpgradeType::Earning, "Tavern")->baseValue);
  EXPECT_EQ(tavern.CycleLength(), rig_->core.data.GetBuildingData("Tavern")->earningTimer);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error), 0) << w_.Logs().Dump();

  // An upgrade event recomputes the statistic of the building it carries only.
  Game().SetInt("Cookhouse_Cookhouse_Capacity", 5);
  Game().SetInt("Tavern_Tavern_Earning", 4);
  // The save already says level 5, but this event carries the farm, so the cookhouse has to keep
  // the value of level 2 until its own event comes.
  UpgradeCapacity::OnCapacityUp->Raise(&farm);
  EXPECT_DOUBLE_EQ(cook.Capacity(), BuildingManager::CalculateValue(*cookRow, 2));
  UpgradeCapacity::OnCapacityUp->Raise(&cook);
  EXPECT_DOUBLE_EQ(cook.Capacity(), BuildingManager::CalculateValue(*cookRow, 5));
  UpgradeEarningUp::OnEarningUp->Raise(&tavern);
  EXPECT_DOUBLE_EQ(tavern.Earning,
                   BuildingManager::CalculateValue(*Upgrade(BuildingUpgradeType::Earning, "Tavern"), 4));
}

TEST_F(BuildingStatistics, TheStoredAmountStaysWithinTheCapacityAndIsSavedAsAFloat) {
  Build();
  UpgradeableBuilding& cook = B("Cookhouse");
  // Set directly to have round numbers: with 180 of 200 stored, adding 50 would make 230 and has
  // to stop at 200.
  cook.capacity = 200;
  cook.CurrentCapacity = 180;
  std::vector<UpgradeableBuilding*> changed;
  UpgradeableBuilding::OnCurrentCapacityChanged->Add([&](UpgradeableBuilding* b) { changed.push_back(b); });
  cook.AddToCurrentCapacity(50);
  EXPECT_EQ(cook.CurrentCapacity, 200);
  EXPECT_EQ(Game().GetFloat("CookhouseCookhouseCurrentCapacity", 0), 200);
  // Exactly one event, carrying the building that changed, even though only part of the amount
  // fitted in.
  EXPECT_EQ(changed, std::vector<UpgradeableBuilding*>{&cook});
  // Far more than is stored: the amount stops at 0 and does not go negative.
  cook.AddToCurrentCapacity(-500);
  EXPECT_EQ(cook.CurrentCapacity, 0);
  cook.AddToCurrentCapacity(0.1);
  EXPECT_TRUE(cook.IsCapacityFull() == false);
  cook.CurrentCapacity = 199.5;  // both sides rounded half to even: 200 against 200
  EXPECT_TRUE(cook.IsCapacityFull());
  cook.CurrentCapacity = 198.5;  // 198 against 200
  EXPECT_FALSE(cook.IsCapacityFull());
}

TEST_F(BuildingStatistics, PerSecondSharesCountOnlyUnlockedBuildingsAndSaturate) {
  Build();
  UpgradeableBuilding& tavern = B("Tavern");
  UpgradeableBuilding& house = B("House_2");
  // Planted values, so the shares below depend only on these numbers and on the cycle lengths from
  // the rows.
  tavern.Earning = 100;
  house.Speed = 77;
  house.Earning = 50;
  EXPECT_EQ(tavern.GetRewardedPersecIncome(), 0) << "not before it is Unlocked";
  EXPECT_EQ(house.GetPersecPopulation(), 0);
  tavern.UnlockBuilding();
  house.UnlockBuilding();
  const double cycle = tavern.CycleLength();  // 15 s in the shipped rows
  // The share is cut to a whole number: 100 in a cycle of 15 s is 6.67 a second and counts as 6.
  EXPECT_EQ(tavern.GetRewardedPersecIncome(), static_cast<int>(100 / cycle));
  EXPECT_EQ(tavern.GetPersecIncome(), static_cast<int>(100 / cycle)) << "no income boost yet";
  EXPECT_EQ(house.GetPersecPopulation(), static_cast<int>(77 / house.CycleLength()));
  EXPECT_EQ(tavern.GetPersecPopulation(), 0) << "only houses have people";
  house.IsEarningActive = false;
  EXPECT_EQ(house.GetRewardedPersecIncome(), 0);
  EXPECT_GT(house.GetPersecPopulation(), 0) << "the earning flag is not needed";
  // Far beyond the range of an int. Converting such a double directly is undefined in C++, so the
  // result has to be limited to the largest int first.
  tavern.Earning = 1e30;
  EXPECT_EQ(tavern.GetRewardedPersecIncome(), std::numeric_limits<int>::max());
}

TEST_F(BuildingStatistics, ASixtySecondCycleEarnsOncePerMinuteInTheVillageAndHalfAsOftenElsewhere) {
  Build();
  eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
  // A building of the test's own, whose cycles can be counted, placed under the finder's object.
  auto& mill = scene.CreateObject("Mill", &village_->finder.GetTransform()).AddComponent<CountingBuilding>();
  mill.buildingType = BuildingType::Sawmill;
  // An Id without a data row, so the cycle length has to come from the default of 60 s checked
  // below.
  mill.Id = "NoRowHere";
  mill.IsEarningActive = true;
  w_.Frames(1);
  mill.UnlockBuilding();
  EXPECT_EQ(mill.CycleLength(), 60) << "without a row";
  rig_->To(GameStates::TYCOON);
  // The two waits straddle the end of the cycle: 59.9 s is just short of it and 60.1 s just past.
  w_.Seconds(59.9);
  EXPECT_EQ(mill.cycles, 0);
  w_.Seconds(0.2);
  EXPECT_EQ(mill.cycles, 1);
  EXPECT_LT(mill.CycleTime(), 0.2) << "the overshoot is lost";
  rig_->To(GameStates::TREE_VIEW);
  // Away from the village time counts half: 110 s add 55 to the small rest of the last cycle,
  // which is not enough. With the next 10.5 s it is 60.25, and the second cycle ends.
  w_.Seconds(110);
  EXPECT_EQ(mill.cycles, 1);
  w_.Seconds(10.5);
  EXPECT_EQ(mill.cycles, 2);
  mill.LockBuilding();
  w_.Seconds(300);
  EXPECT_EQ(mill.cycles, 2) << "only while Unlocked";
}

TEST_F(BuildingStatistics, QueuedMoversLeaveOneAtATimeOnVillageTime) {
  Build();
  // Movers are held back during the first tutorial steps, so the tutorial is marked as completed
  // to test the release timer alone.
  Game().Tutorial->TycoonStepsCompleted = true;
  rig_->To(GameStates::TYCOON);
  eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
  // The cast to a reference throws if the building is not a spawner, so a wrong name fails here
  // and not later.
  auto& building = dynamic_cast<SpawnerBuilding&>(B("Royalhouse"));
  building.UnlockBuilding();
  auto& road =
      scene.CreateObject("RoyalhouseRoad").AddComponent<FakeMover>();  // any component stands for the node
  auto& exit = scene.CreateObject("RoyalhouseExit").AddComponent<FakeMover>();
  // The node a released mover is sent to. The next line sets a second node, and no mover is
  // released while a vehicle of the building stands on that one.
  building._wayPoint = &road;
  building._vehicleOutCheckWaypoint = &exit;
  std::vector<FakeMover*> movers;
  for (int i = 0; i < 3; ++i) movers.push_back(&scene.CreateObject("Cart").AddComponent<FakeMover>());
  // With nobody in the queue ten seconds change nothing: the timer waits at 4, one second short of
  // the interval of 5.
  w_.Seconds(10);
  EXPECT_EQ(building.ReleaseTimer(), 4) << "the timer stands while nobody waits";
  for (FakeMover* m : movers) building.SpawnQueue.emplace_back(m);
  // The first mover is also listed among the building's vehicles, as it is the one that will block
  // the exit later.
  building.Vehicles.emplace_back(movers[0]);
  // From 4 the timer reaches 4.95, still below 5. The next 0.1 s takes it past the interval and
  // the first mover leaves.
  w_.Seconds(0.95);
  EXPECT_TRUE(movers[0]->sentTo.empty());
  w_.Seconds(0.1);
  ASSERT_EQ(movers[0]->sentTo.size(), 1u) << "one village second after it queued";
  EXPECT_EQ(movers[0]->sentTo[0], &road);
  // The first one stands on the exit: the next try comes a village second later.
  movers[0]->at = &exit;
  w_.Seconds(5.05);
  EXPECT_TRUE(movers[1]->sentTo.empty());
  // The interval ran out while the exit was taken, so the timer went back to 4 and tries again
  // each second. At the moment of the check it lies anywhere from 4 to just under 5.
  EXPECT_GE(building.ReleaseTimer(), 4) << "set back to a second before the interval";
  EXPECT_LT(building.ReleaseTimer(), 5);
  movers[0]->at = nullptr;
  w_.Seconds(1);
  EXPECT_EQ(movers[1]->sentTo.size(), 1u) << "at most a village second after the exit clears";
  EXPECT_TRUE(movers[2]->sentTo.empty()) << "never two in one interval";
  // A full interval after the second release the third mover leaves, so the one-second retry
  // applies only after a blocked try.
  w_.Seconds(5);
  EXPECT_EQ(movers[2]->sentTo.size(), 1u);
}

TEST_F(BuildingStatistics, TheTutorialsFirstStepsHoldTheMoversBack) {
  Build();
  rig_->To(GameStates::TYCOON);
  eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
  auto& building = dynamic_cast<SpawnerBuilding&>(B("StoneCutting"));
  building.UnlockBuilding();
  auto& road = scene.CreateObject("Road").AddComponent<FakeMover>();
  building._wayPoint = &road;
  auto& cart = scene.CreateObject("Cart").AddComponent<FakeMover>();
  building.SpawnQueue.emplace_back(&cart);
  Game().Tutorial->TycoonStep = 1;
  // Four times the usual interval of 5 s, and still no release: the tutorial step holds the mover,
  // not the timer.
  w_.Seconds(20);
  EXPECT_TRUE(cart.sentTo.empty());
  EXPECT_GT(building.ReleaseTimer(), 20) << "the timer keeps growing";
  Game().Tutorial->TycoonStep = 2;
  // The timer has long passed its interval, so a single frame is enough once the step allows
  // releases.
  w_.Frames(1);
  EXPECT_EQ(cart.sentTo.size(), 1u);
  // Anything that is no mover is dropped; the stone cutting waits 7 s between releases.
  building.SpawnQueue.emplace_back(&road.Owner().GetTransform());
  // Queued behind the entry that is no mover, to show what that entry costs the one waiting after
  // it.
  building.SpawnQueue.emplace_back(&cart);
  // Just past one interval of 7 s. The entry that is no mover has used up this turn, so the cart
  // is still waiting.
  w_.Seconds(7.05);
  EXPECT_TRUE(building.SpawnQueue.size() == 1u);
  // The second interval releases the cart, which makes two destinations together with the one from
  // the tutorial part.
  w_.Seconds(7);
  EXPECT_EQ(cart.sentTo.size(), 2u);
}

TEST_F(BuildingStatistics, TheFinderKnowsTheKindsHousesAndTargets) {
  Build();
  BuildingFinder& f = Finder();
  EXPECT_EQ(f.Buildings().size(), 22u);
  EXPECT_EQ(f.Buildings()[0], &B("Carriage"));
  EXPECT_EQ(f.Buildings()[9], &B("Watermill")) << "the arrow order of the template";
  ASSERT_EQ(f.Houses().size(), 7u);
  // Seven houses share this type, and the search by type gives the first of them.
  EXPECT_EQ(f.GetBuildingByType(BuildingType::House), &B("House_1"));
  // A house is found by its own name, so the target says which of the seven is meant.
  EXPECT_EQ(f.GetBuildingFromTargetType("House_4"), &B("House_4"));
  EXPECT_EQ(f.GetBuildingFromTargetType("Barracks"), &B("Barracks"));
  // Some of these, such as the Tavern and the Royalhouse, do stand in the village. The null
  // therefore comes from the target name having no building assigned.
  for (const char* none : {"Event", "Royalhouse", "Sawmill", "Tavern", "Land", "Spin"})
    EXPECT_EQ(f.GetBuildingFromTargetType(none), nullptr) << none;
  B("Tavern").UnlockBuilding();
  // Unlocking the Tavern changes nothing, because its name leads to no building as a target.
  EXPECT_FALSE(f.IsTargetBuildingUnlocked("Tavern"));
  EXPECT_TRUE(f.IsTargetBuildingUnlocked("Carriage"));
  EXPECT_EQ(f.GetRecord(BuildingType::Tavern).HireWorker.size(), 0u);
}

TEST_F(BuildingStatistics, RubbleCartsServeTheFirstHouseFirstThenDrawByWeight) {
  Build();
  BuildingFinder& f = Finder();
  // The first house and the farm hold rubble from the start (and more houses).
  EXPECT_EQ(f.ChooseCollection(0.99f), &B("House_1"));
  // The draw behind this call is random, but the first house is served before any draw counts.
  EXPECT_EQ(f.GetSelectedCollection(), &B("House_1"));
  // Without the first house: four candidates in priority order.
  auto& first = dynamic_cast<SpawnerBuilding&>(B("House_1"));
  // With this many workers already on the way the first house needs no more, so it is passed over
  // although it stays in the list.
  first.SetOnTheWayWorker(1000);
  f.CollectionBuildingList.assign({&B("House_1"), &B("Farm"), &B("Watermill"), &B("House_2"), &B("House_3")});
  struct Case {
    float draw;
    const char* chosen;
  };
  // The draws fit shares of 60, 30 and 10% for the first three candidates: 0.6 already belongs to
  // the second and 0.91 to the third. A draw of 1.0 lies past all three shares and falls to the
  // last candidate.
  for (const Case& c :
       {Case{0, "Farm"}, Case{0.59f, "Farm"}, Case{0.6f, "Watermill"}, Case{0.89f, "Watermill"},
        Case{0.91f, "House_2"}, Case{0.99f, "House_2"}, Case{1.0f, "House_3"}})
    EXPECT_EQ(f.ChooseCollection(c.draw), &B(c.chosen)) << c.draw;
  // With 22 missions completed the shares become 75 and 25% for the first two candidates. The
  // third gets none, so 0.99 still gives the Watermill.
  Game().Mission->CompleteMissionCount = 22;
  EXPECT_EQ(f.ChooseCollection(0.74f), &B("Farm"));
  EXPECT_EQ(f.ChooseCollection(0.75f), &B("Watermill"));
  EXPECT_EQ(f.ChooseCollection(0.99f), &B("Watermill"));
  EXPECT_EQ(f.ChooseCollection(1.0f), &B("House_3")) << "past the weights the last candidate wins";
  f.CollectionBuildingList.assign({&B("House_1"), &B("Farm")});
  EXPECT_EQ(f.ChooseCollection(1.0f), &B("Farm")) << "a single candidate wins whatever the draw";
  // With nobody on the way the first house needs workers again. It wins from the second place in
  // the list and against a draw of 0, which would otherwise pick the Farm.
  first.SetOnTheWayWorker(0);
  f.CollectionBuildingList.assign({&B("Farm"), &B("House_1")});
  EXPECT_EQ(f.ChooseCollection(0.0f), &B("House_1"));
  f.CollectionBuildingList.clear();
  EXPECT_EQ(f.GetSelectedCollection(), nullptr);
}

TEST_F(BuildingStatistics, HiredMoversComeFromTheTemplateOfTheirLayer) {
  Build();
  BuildingFinder& f = Finder();
  EXPECT_EQ(f.InitialWorker(), nullptr);
  // An index past the last template gives the last one, and the -1 further down gives the first,
  // so an index out of range still produces a mover.
  eng::SceneObject* last = f.CreateHireObject(BuildingType::Carriage, 99);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Name(), "AdvancedWagon");
  EXPECT_EQ(f.InitialWorker(), &last->GetTransform());
  eng::SceneObject* first = f.CreateHireObject(BuildingType::Carriage, -1);
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->Name(), "HandCart");
  EXPECT_EQ(f.InitialWorker(), &last->GetTransform()) << "the first mover stays the initial worker";
  EXPECT_EQ(first->GetTransform().Parent(), B("Carriage").GetTransform().Parent());
  const eng::Vec3 spawn = dynamic_cast<SpawnerBuilding&>(B("Carriage")).GetSpawnPosition();
  EXPECT_EQ(first->GetTransform().Position().z, spawn.z);
  // The Barracks have no templates to fall back on, so the result is null and one error is logged.
  EXPECT_EQ(f.CreateHireObject(BuildingType::Barracks, 0), nullptr);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "no mover to hire"), 1) << w_.Logs().Dump();
}

TEST_F(BuildingStatistics, AnUnlockedBuildingHiresItsSavedMoversAtStart) {
  Build([](GameData& game) {
    // The hired movers are made while the village is built, so the flags and counts have to be in
    // the save before that.
    game.SetInt("CarriageCarriageUnlocked", 1);
    game.SetInt("Carriage_Carriage_HandCart_Hire", 2);
    game.SetInt("Carriage_Carriage_BarrowCart_Hire", 1);
    game.SetInt("StoneCuttingStoneCuttingUnlocked", 1);
    game.SetInt("StoneCutting_StoneCutting_Hire", 3);  // the stone cutting counts under index 1
    // Must not decide the number of stone carts: the check below expects the 3 of the plain key
    // and not this 7.
    game.SetInt("StoneCutting_StoneCutting_Car_Hire", 7);
    game.SetInt("BarracksBarracksUnlocked", 1);
    game.SetInt("Barracks_Barracks_Hire", 1);  // no templates: index -1, template 0, none made
  });
  // Counts the finder's direct children with that name, which is where hired movers are placed;
  // each match adds 1.
  const auto count = [&](const char* name) {
    int n = 0;
    for (eng::Transform* child : village_->finder.GetTransform().Children())
      n += child->Owner().Name() == name;
    return n;
  };
  EXPECT_EQ(count("HandCart"), 2);
  EXPECT_EQ(count("BarrowCart"), 1);
  EXPECT_EQ(count("StoneCart"), 3);
  // The one error comes from the Barracks, whose saved mover has no template. The other two
  // buildings find all of theirs.
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, "no mover to hire"), 1) << w_.Logs().Dump();
}

TEST_F(BuildingStatistics, ThePanelArrowsSkipLockedBuildings) {
  Build();
  BuildingManager& manager = village_->buildingManager;
  // The flag gives the direction, true for left and false for right. With nothing else unlocked
  // the search goes round without selecting anything.
  Finder().SwitchBuildings(B("Carriage"), false);
  EXPECT_EQ(manager.SelectedBuilding(), nullptr) << "every other building is Locked";
  B("Tavern").UnlockBuilding();
  B("Farm").UnlockBuilding();
  // The Carriage is first in the order, so going left wraps round to the end and passes locked
  // buildings until the Tavern.
  Finder().SwitchBuildings(B("Carriage"), true);
  EXPECT_EQ(manager.SelectedBuilding(), &B("Tavern")) << "left of the first is the last";
  // Going right from the same place meets the Farm before the Tavern.
  Finder().SwitchBuildings(B("Carriage"), false);
  EXPECT_EQ(manager.SelectedBuilding(), &B("Farm"));
}

}  // namespace
