// The food chain's buildings in the game scene's village: the town hall's
// dispatch and looks, the farm's crop slots and crops, the windmill and the
// chickens.
#include <gtest/gtest.h>

#include <cmath>

#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneObject.h"
#include "tests/village/food/FoodChainFixture.h"
#include "village/buildings/BuildViewUpgrade.h"
#include "village/food/ChickenRandomMovement.h"
#include "village/upgrades/BaseUpgradeButton.h"
#include "village/wood/Forest.h"
#include "village/wood/Wood.h"
#include "village/wood/WoodCutterBase.h"

namespace {

using village_test::FoodChainTest;

// Gives each test a queue of its own making. BuildChain() must run before Prepare(), which takes
// the hired worker from the built village and adds the cutter and the forest to its scene.
class TownHallDispatch : public FoodChainTest {
 protected:
  // The hired worker taken out of the queue, a wood cutter and a forest
  // (with a ready tree when `tree`) of the test's own.
  void Prepare(bool tree) {
    worker = Workers().at(0);
    // The hired worker may already be waiting here; clearing the queue leaves the order entirely
    // to the test.
    Hall().SpawnQueue.clear();
    eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
    cutter = &scene.CreateObject("WoodCutter").AddComponent<WoodCutterBase>();
    auto& forest = scene.CreateObject("Forest").AddComponent<Forest>();
    if (tree) {
      wood = &scene.CreateObject("Tree").AddComponent<Wood>();
      // Marks the tree as ready at once, so no growing time has to pass before a cutter can be
      // sent.
      wood->_canHarvest = true;
      forest.AddWood(*wood);
    }
    Hall()._forest = &forest;
  }
  // Compares addresses, so it finds this very component and not merely one of the same kind.
  bool Queued(const eng::Component* c) {
    for (const auto& entry : Hall().SpawnQueue)
      if (entry.Get() == c) return true;
    return false;
  }
  Worker* worker = nullptr;
  WoodCutterBase* cutter = nullptr;
  Wood* wood = nullptr;
};

TEST_F(TownHallDispatch, AWorkerBehindAWaitingWoodCutterLeavesAndTheCutterKeepsTheHead) {
  BuildChain(1);
  // No tree is added, so the cutter has nothing to fell and cannot leave.
  Prepare(false);
  Hall().SpawnQueue.emplace_back(cutter);
  Hall().SpawnQueue.emplace_back(worker);
  // One call has to look past the blocked head of the queue; if it stopped there, a missing tree
  // would hold up the farm as well.
  Hall().MoveVehicle();
  ASSERT_EQ(Hall().SpawnQueue.size(), 1u);
  EXPECT_EQ(Hall().SpawnQueue.front().Get(), cutter);
  EXPECT_EQ(worker->CurrentState, &worker->IdleState);
  CropCreator* slot = worker->IdleState.FreeCrop.Get();
  ASSERT_TRUE(slot);
  // The slot is reserved as soon as the worker is sent, before anything is sown, so that the next
  // worker is not given the same one.
  EXPECT_TRUE(slot->IsAssigned);
  EXPECT_EQ(worker->CurrentWorkerVehicleState, WorkerVehicleState::Seed);
  EXPECT_EQ(cutter->_currentState, WoodCutterStates::ReturnBase) << "not sent";
}

TEST_F(TownHallDispatch, AWoodCutterBehindAWorkerTheFarmCannotTakeLeavesOnceATreeIsReady) {
  BuildChain(1, true, [](GameData& game) {
    // 0 keeps the farm locked, so the worker has nowhere to go, while the sawmill is opened with
    // 1.
    game.SetInt("FarmFarmUnlocked", 0);
    game.SetInt("SawmillSawmillUnlocked", 1);
  });
  // If the farm were open, the worker would leave too and the test would prove nothing about
  // passing over it.
  ASSERT_NE(TheFarm().CurrentState(), BuildingState::Unlocked);
  Prepare(true);
  Hall().SpawnQueue.emplace_back(worker);
  Hall().SpawnQueue.emplace_back(cutter);
  Hall().MoveVehicle();
  ASSERT_EQ(Hall().SpawnQueue.size(), 1u);
  EXPECT_TRUE(Queued(worker));
  EXPECT_EQ(cutter->_currentState, WoodCutterStates::WoodCutting);
  EXPECT_EQ(cutter->_currentWood.Get(), wood);
  EXPECT_TRUE(wood->WillHarvest()) << "taken: no other cutter is sent to it";
}

TEST_F(TownHallDispatch, NoWorkerLeavesWhileEverySlotIsTakenAndTheNextHarvestFreesOne) {
  BuildChain(1);
  Prepare(false);
  std::vector<CropCreator*> slots;
  for (const auto& s : TheFarm()._cropCreators) slots.push_back(s.Get());
  ASSERT_GE(slots.size(), 2u);
  // Even slots are marked as producing and odd ones as assigned, so either flag alone must be
  // enough to make a slot taken.
  for (std::size_t i = 0; i < slots.size(); ++i)
    (i % 2 ? slots[i]->IsAssigned : slots[i]->IsProducing) = true;
  Hall().SpawnQueue.emplace_back(worker);
  Hall().MoveVehicle();
  EXPECT_TRUE(Queued(worker)) << "no free slot";
  EXPECT_EQ(TheFarm().GetFreeCropCreator(), nullptr);

  // Harvesting clears the flags of the first slot only, so the next search can return no other.
  slots[0]->GetCrop()->Harvest();
  EXPECT_EQ(TheFarm().GetFreeCropCreator(), slots[0]);
  Hall().MoveVehicle();
  EXPECT_FALSE(Queued(worker));
  EXPECT_EQ(worker->IdleState.FreeCrop.Get(), slots[0]);
}

TEST_F(TownHallDispatch, TheTownHallsLookAdvancesAtEveryFifthHire) {
  BuildChain(1);
  BuildViewUpgrade* view = Hall().GetComponentInChildren<BuildViewUpgrade>(true);
  ASSERT_TRUE(view);
  const auto look = [&] { return view->GetCurrentIndex(); };
  const int first = look();
  // The look follows the hire count divided by five without remainder: 7 still gives one step, 10
  // gives two and 15 gives three.
  const std::pair<int, int> hires[] = {{0, 0}, {5, 1}, {7, 1}, {10, 2}, {15, 3}};
  for (const auto& [level, looks] : hires) {
    BaseUpgradeButton::OnUpgrade->Raise(&Hall(), BuildingUpgradeType::Hire, level);
    EXPECT_EQ(look(), first + looks) << "hire count " << level;
  }
  // 20 would mean a fourth step if it were counted. The first event has the wrong upgrade type and
  // the second the wrong building, so both must be ignored.
  BaseUpgradeButton::OnUpgrade->Raise(&Hall(), BuildingUpgradeType::Speed, 20);
  BaseUpgradeButton::OnUpgrade->Raise(&TheFarm(), BuildingUpgradeType::Hire, 20);
  EXPECT_EQ(look(), first + 3) << "only the town hall's own hires";
}

TEST_F(FoodChainTest, ACropGrowsAtTheFarmsSpeedInAnyViewAndRaisesItsHarvestTimeOnce) {
  BuildChain(0);
  // At speed 5 the crop needs 2 seconds: its height is 0.5 after one second and 1 shortly after
  // the second.
  TheFarm().Speed = 5;
  CropCreator& slot = *TheFarm()._cropCreators.at(0);
  CropHandler& crop = *slot.GetCrop();
  int raised = 0;
  crop.OnHarvestTime.Add([&] { ++raised; });
  slot.StartCropProduction();  // in the family view, where the village runs at half speed
  EXPECT_TRUE(slot.IsProducing);
  EXPECT_FLOAT_EQ(crop.GetTransform().LocalScale().y, 0);
  w_.Seconds(1);
  EXPECT_NEAR(crop.GetTransform().LocalScale().y, 0.5f, 0.02f);
  EXPECT_EQ(raised, 0);
  // Brings the total to 2.05 seconds, just past full growth. The crop stops at exactly 1 and does
  // not grow beyond it.
  w_.Seconds(1.05f);
  EXPECT_FLOAT_EQ(crop.GetTransform().LocalScale().y, 1);
  EXPECT_EQ(raised, 1);
  EXPECT_FALSE(crop.OnHarvestTime.HasListeners()) << "its listeners are dropped";
}

TEST_F(FoodChainTest, AHarvestFreesTheSlotAndPaysTheFarmsEarningIntoTheFirstLand) {
  BuildChain(0);
  // The fraction is dropped when the harvest is paid, so 45.7 adds 45.
  TheFarm().Earning = 45.7;
  CropCreator& slot = *TheFarm()._cropCreators.at(0);
  // Both flags are set before the harvest, so the checks below show that it clears each of them.
  slot.IsAssigned = true;
  slot.StartCropProduction();
  const double before = Game().Map->GetInitialLandData()->GetMoney();
  slot.GetCrop()->Harvest();
  EXPECT_DOUBLE_EQ(Game().Map->GetInitialLandData()->GetMoney(), before + 45);
  EXPECT_FALSE(slot.IsProducing);
  EXPECT_FALSE(slot.IsAssigned);
  EXPECT_FALSE(slot.GetCrop()->Owner().ActiveSelf());
  EXPECT_EQ(slot.GetCrop()->_textOffset, (eng::Vec3{0, 12, 0}));
}

TEST_F(FoodChainTest, ASlotWithoutACropWarnsAndAfterAReloadEverySlotIsFreeAndHidden) {
  BuildChain(0);
  for (const auto& s : TheFarm()._cropCreators) {
    EXPECT_FALSE(s->IsProducing || s->IsAssigned);
    EXPECT_FALSE(s->GetCrop()->Owner().ActiveSelf());
  }
  CropCreator& slot = *TheFarm()._cropCreators.at(0);
  // Takes the crop away to reach the slot's guard: production must not start, and a single warning
  // is logged instead.
  slot._crop = nullptr;
  slot.StartCropProduction();
  EXPECT_FALSE(slot.IsProducing);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, CropCreator::kNoCropWarning), 1) << w_.Logs().Dump();
}

TEST_F(FoodChainTest, TheWindmillWorksExactlyWhileItsQueueHoldsAWorker) {
  BuildChain(2);
  ToVillage();
  eng::Animator& sails = *Mill()._windmillAnimator;
  EXPECT_FALSE(sails.GetBool(Windmill::kWorkingParameter));
  std::vector<Worker*> workers = Workers();
  MillQueue().AddWorkerToQueue.Raise(workers[0]);
  EXPECT_TRUE(sails.GetBool(Windmill::kWorkingParameter));
  // With two workers in the queue, removing the first must not stop the sails; they stop only when
  // the last one has gone.
  MillQueue().AddWorkerToQueue.Raise(workers[1]);
  MillQueue().RemoveWorkerToQueue.Raise(workers[0]);
  EXPECT_TRUE(sails.GetBool(Windmill::kWorkingParameter));
  MillQueue().RemoveWorkerToQueue.Raise(workers[1]);
  EXPECT_FALSE(sails.GetBool(Windmill::kWorkingParameter));
}

TEST_F(FoodChainTest, AWindmillWithoutItsQueueOrWaypointDegrades) {
  BuildChain(0);
  eng::Scene& scene = *w_.Engine().Scenes().LoadedScenes().front();
  eng::SceneObject& o = scene.CreateObject("BareWindmill");
  auto& bare = o.AddComponent<Windmill>();
  // The missing queue is reported when the component starts, so a frame has to run before the log
  // is read.
  w_.Frames(1);
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Error, Windmill::kNoQueueError), 1) << w_.Logs().Dump();
  // Without a waypoint the windmill offers its own transform, so callers still get a valid place
  // to walk to.
  EXPECT_EQ(&bare.GetWaypoint(), &o.GetTransform());
  EXPECT_EQ(w_.Logs().Count(eng::LogLevel::Warning, Windmill::kNoWaypointWarning), 1);
  bare._UpdateAnimation();  // no animator, no queue: nothing
}

TEST_F(FoodChainTest, AChickenWandersWithinItsRangeAndWalksWhileItMoves) {
  BuildChain(0);
  ToVillage();
  const auto chickens = eng::FindObjectsOfType<ChickenRandomMovement>();
  ASSERT_FALSE(chickens.empty());
  ChickenRandomMovement& chicken = *chickens[0];
  EXPECT_EQ(chicken.rangeX, 10);
  EXPECT_EQ(chicken.rangeZ, 10);
  // The range is the full width around zero, so 10 allows -5 to 5 on each axis. The targets vary
  // from call to call, hence the many draws.
  for (int i = 0; i < 200; ++i) {
    const eng::Vec3 target = chicken.ChooseTarget();
    EXPECT_LE(std::abs(target.x), 5);
    EXPECT_LE(std::abs(target.z), 5);
  }
  bool walked = false, stood = false;
  // Samples every sixth frame, 1800 frames in all, which is long enough to see the chicken both
  // walking and standing.
  for (int i = 0; i < 300; ++i) {
    w_.Frames(6);
    const bool walking = chicken._animator->GetBool(ChickenRandomMovement::IsWalkingParameter);
    // The animation must agree with the movement at every sample, or the chicken would slide or
    // walk on the spot.
    EXPECT_EQ(walking, chicken._isMoving);
    (walking ? walked : stood) = true;
    const eng::Vec3 at = chicken.GetTransform().LocalPosition();
    // The extra 0.01 allows for rounding when the chicken stands at the very edge of its range.
    EXPECT_LE(std::abs(at.x), 5.01f);
    EXPECT_LE(std::abs(at.z), 5.01f);
  }
  EXPECT_TRUE(walked && stood);
}

}  // namespace

namespace {

using village_test::FoodChainTest;

TEST_F(FoodChainTest, TheCookhousesSpeedSetsItsBarBetweenTheRowsBaseAndTopValues) {
  BuildChain(0);
  const auto row = rig_->core.data.GetUpgradeData(BuildingUpgradeType::Speed, "Cookhouse");
  ASSERT_TRUE(row);
  LoadingHandler& bar = *Kitchen().LoadingHandler();
  // The bar has its own copy of the speed, which must match the cookhouse's; its limits come from
  // the upgrade row.
  EXPECT_EQ(bar.Speed, Kitchen().Speed);
  EXPECT_EQ(bar.MinValue, row->baseValue);
  EXPECT_EQ(bar.MaxValue, row->maxValue);
  // Zero serves as a marker: had the farm's event been accepted, the speed would have been worked
  // out again and replaced it.
  Kitchen().Speed = 0;
  Kitchen().SetSpeed(&TheFarm());
  EXPECT_EQ(Kitchen().Speed, 0) << "another building's speed is not the cookhouse's";
}

TEST_F(FoodChainTest, TheFoodPostsSignShowsWhileAnOrderIsOffered) {
  BuildChain(0);
  eng::SceneObject& sign = *Post()._foodPostUI;
  EXPECT_FALSE(sign.ActiveSelf());
  // Switched on and off again, so the sign is shown to follow the argument both ways and not just
  // to appear once.
  Post().ActivateAvaibleTrade(true);
  EXPECT_TRUE(sign.ActiveSelf());
  Post().ActivateAvaibleTrade(false);
  EXPECT_FALSE(sign.ActiveSelf());
  EXPECT_FALSE(Post()._destroyedPart->ActiveSelf()) << "built";
}

}  // namespace
