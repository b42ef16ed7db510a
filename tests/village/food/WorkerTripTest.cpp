// A farm worker's trip in the game scene's village: its states and legs,
// its animations, the walk to the crop on plain frame time, and the choice
// at the cookhouse between the food run and the way home.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/animation/Animator.h"
#include "tests/village/food/FoodChainFixture.h"
#include "village/workers/WorkerAnimationController.h"

namespace {

using village_test::FoodChainTest;

// Lets a hired worker run its trip by itself and checks what it passes through, from the farm to
// the food post or straight home. RunUntil advances the world frame by frame and collects the
// sequence of states, and the tests stop it at a chosen moment to inspect worker, kitchen and
// order. FoodRun builds on this by fixing order and stock before the worker reaches the cookhouse,
// so that the choice made there depends on known numbers.
class WorkerTrip : public FoodChainTest {
 protected:
  static std::string StateName(const Worker& w) {
    const WorkerState* s = w.CurrentState;
    if (s == &w.IdleState) return "Idle";
    if (s == &w.SeedState) return "Seed";
    if (s == &w.HarvestState) return "Harvest";
    if (s == &w.WindmillState) return "Windmill";
    if (s == &w.CookHouseState) return "CookHouse";
    if (s == &w.FoodTradeState) return "FoodTrade";
    if (s == &w.GoToTownHallState) return "GoToTownHall";
    return "none";
  }
  // Frames until `done` holds (at most `seconds`), recording each new state.
  template <class Done>
  void RunUntil(Worker& w, Done done, float seconds = 300) {
    // The condition is tested before each frame, so no frame runs if it already holds. The default
    // 300 seconds allow 18000 frames; running out of them is not reported, so the caller has to
    // check the result.
    for (int frame = 0; frame < static_cast<int>(seconds * 60) && !done(); ++frame) {
      w_.Frames(1);
      const std::string now = StateName(w);
      // Only changes are recorded: a state lasting a hundred frames gives one entry, and one
      // entered again later gives another.
      if (states.empty() || states.back() != now) states.push_back(now);
    }
  }
  bool AtHome(const Worker& w) {
    // The queue holds handles, so the raw pointer is taken from each one and compared by identity.
    return std::any_of(Hall().SpawnQueue.begin(), Hall().SpawnQueue.end(),
                       [&](const auto& q) { return q.Get() == &w; });
  }
  std::vector<std::string> Played(const Worker& w) {
    std::vector<std::string> names;
    for (const eng::AnimatorCall& call : w.AnimationController->_animator->History())
      if (call.what == "Play" && (names.empty() || names.back() != call.name)) names.push_back(call.name);
    return names;
  }
  std::vector<std::string> states;
};

TEST_F(WorkerTrip, PlantsHarvestsGrindsCooksAndWalksHomeWithItsAnimations) {
  BuildChain(1);
  ToVillage();
  Worker& w = *Workers().at(0);
  EXPECT_FLOAT_EQ(w.GetSpeed(), 10) << "the SpeedUp row's 1 x 10";
  EXPECT_FLOAT_EQ(w.AnimationController->_animator->Speed(), 2) << "GetSpeed() / 5";
  EXPECT_EQ(w.Earning, 10) << "the EarningUp row's base value";
  const int foodBefore = Food();
  // Waits up to 600 frames for the first state. A frame that ends without one would be recorded as
  // "none" and break the comparison with the expected trip.
  RunUntil(
      w, [&] { return w.CurrentState; }, 10);
  RunUntil(w, [&] { return AtHome(w); });
  const std::vector<std::string> trip{"Idle", "Seed", "Harvest", "Windmill", "CookHouse", "GoToTownHall"};
  EXPECT_EQ(states, trip);
  EXPECT_TRUE(AtHome(w));
  // The way home starts at the kitchen's exit, which shows that the worker did not go by the food
  // post.
  EXPECT_EQ(w.GoToTownHallState.waypoint.Get(), Kitchen().GetExitWaypoint());
  EXPECT_EQ(w.CurrentWorkerVehicleState, WorkerVehicleState::ComeBackToTownHall);
  const std::vector<std::string> played = Played(w);
  for (const char* animation : {"Walking", "Plant", "Watering", "CarryingWalking", "IdleCarrying"})
    EXPECT_NE(std::find(played.begin(), played.end(), animation), played.end()) << animation;
  EXPECT_EQ(played.front(), "Walking");
  // The cookhouse cooked its load when its bar ended.
  w_.Seconds(10);
  // The kitchen's bar outlasts the worker's visit, so the stock is read only after a further wait;
  // one load gives one food.
  EXPECT_EQ(Food(), foodBefore + 1);
  for (const auto* prop : {&w.WateringCan, &w.FakeCrop, &w.FakeGrindindCrop, &w.FakeFood})
    EXPECT_FALSE((*prop)->ActiveSelf());
}

TEST_F(WorkerTrip, TheWalkToTheCropIgnoresTheTimeSpeedAndStopsThreeUnitsShort) {
  BuildChain(1);
  ToVillage();
  Worker& w = *Workers().at(0);
  // Idle also covers the walk from the hall, so CanMove is needed to tell the moment the worker is
  // let go towards the crop.
  RunUntil(w, [&] { return w.CurrentState == &w.IdleState && w.CanMove; });
  ASSERT_TRUE(w.CanMove) << "at the farm's worker point";
  rig_->To(GameStates::TREE_VIEW);  // the village runs at half speed in the family view
  const eng::Vec3 from = w.GetTransform().Position();
  w_.Seconds(0.5f);
  // Half a second at 10 units a second gives 5; slowed by the family view's half speed it would be
  // 2.5, far outside the tolerance.
  EXPECT_NEAR(eng::Vec3::Distance(w.GetTransform().Position(), from), 5, 0.2f) << "10 units a second";
  RunUntil(w, [&] { return w.CurrentState != &w.IdleState; });
  ASSERT_EQ(w.CurrentState, &w.SeedState);
  const eng::Vec3 slot = w.SeedState.CropCreator->GetTransform().Position();
  const eng::Vec3 at = w.GetTransform().Position();
  // Height is set to 0 on both sides, so a difference in level between worker and crop does not
  // add to the distance.
  const float distance = eng::Vec3::Distance({at.x, 0, at.z}, {slot.x, 0, slot.z});
  EXPECT_LT(distance, 3);
  // A frame of 1/60 s covers about 0.17 units at this speed, so the first position under 3 lies
  // above 2.83.
  EXPECT_GT(distance, 2.8f) << "one frame's step short of 3";
  EXPECT_TRUE(w.LoadingHandler->IsLoadingActive()) << "planting";
}

class FoodRun : public WorkerTrip {
 protected:
  // One worker hired, the food order as given, `food` in stock; the worker
  // taken to the end of its cooking bar.
  void ToCookingEnd(OrderState state, int amount, int collected, int incoming, int food) {
    BuildChain(1);
    ToVillage();
    FoodOrder().CurrentOrderState = state;
    FoodDelivery().OrderAmount = amount;
    FoodDelivery().CollectedAmount = collected;
    FoodDelivery().OrderIncoming = incoming;
    // The post's display is given the same numbers as the order, so that a later delivery counts
    // on from the collected amount.
    Post().BrickShowHandler->InitOrder(amount, collected);
    // The whole stock is used up first, so the amount added next is exactly what the worker will
    // find.
    Inventory().UseItem(InventoryItemTypes::FOOD, Food());
    Inventory().AddFood(food);
    worker = Workers().at(0);
    // Two waits are needed: the condition of the second already holds in every earlier state and
    // would end the run at once.
    RunUntil(*worker, [&] { return worker->CurrentState == &worker->CookHouseState && worker->CanMove; });
    RunUntil(*worker, [&] { return worker->CurrentState != &worker->CookHouseState; });
  }
  Worker* worker = nullptr;
};

TEST_F(FoodRun, AnOpenFoodOrderTakesOneFoodToTheFoodPost) {
  // The cookhouse's capacity of 100 against 100 food would refuse the load;
  // the food is taken first.
  ToCookingEnd(OrderState::Order_Deliver, 3, 1, 1, 100);
  ASSERT_EQ(Kitchen().Capacity(), 100);
  Worker& w = *worker;
  EXPECT_EQ(w.CurrentState, &w.FoodTradeState);
  EXPECT_TRUE(w.CookHouseState.GoTrade);
  // Taking one leaves 99, which is below the capacity of 100 and makes room for the load the
  // worker brings.
  EXPECT_EQ(Food(), 99);
  // The food counts as incoming as soon as it is taken, so the next worker sees the order of 3
  // covered by 1 + 2.
  EXPECT_EQ(FoodDelivery().OrderIncoming, 2);
  EXPECT_EQ(Kitchen().CurrentCapacity, 1) << "the load was delivered";
  EXPECT_TRUE(Kitchen().LoadingHandler()->IsLoadingActive());
  EXPECT_TRUE(w.FakeFood->ActiveSelf());
  EXPECT_EQ(w.CurrentWorkerVehicleState, WorkerVehicleState::Foodpost);

  RunUntil(w, [&] { return w.CurrentState != &w.FoodTradeState; });
  EXPECT_EQ(w.CurrentState, &w.GoToTownHallState);
  EXPECT_EQ(w.GoToTownHallState.waypoint.Get(), Post().GetExitWaypoint());
  EXPECT_EQ(Post().BrickShowHandler->CurrentOrderCount, 2);
  // On delivery the unit moves over: incoming drops from 2 to 1 while collected rises from 1 to 2,
  // and their sum stays 3.
  EXPECT_EQ(FoodDelivery().OrderIncoming, 1);
  EXPECT_EQ(FoodDelivery().CollectedAmount, 2);
  EXPECT_FALSE(w.FakeFood->ActiveSelf());
  // Reset after the delivery, so the next trip makes its own choice at the cookhouse.
  EXPECT_FALSE(w.CookHouseState.GoTrade);
  EXPECT_FALSE(PostQueue().Contains(w));
  RunUntil(w, [&] { return AtHome(w); });
  EXPECT_TRUE(AtHome(w));
}

// One starting position in which the food run must not happen; the text names the failure in the
// test output.
struct HomeCase {
  const char* why;
  OrderState state;
  int amount, collected, incoming, food;
};

class FoodRunRefused : public FoodRun, public ::testing::WithParamInterface<HomeCase> {};

TEST_P(FoodRunRefused, TheWorkerGoesHomeFromTheCookhousesExit) {
  const HomeCase& c = GetParam();
  SCOPED_TRACE(c.why);
  ToCookingEnd(c.state, c.amount, c.collected, c.incoming, c.food);
  Worker& w = *worker;
  EXPECT_EQ(w.CurrentState, &w.GoToTownHallState);
  EXPECT_FALSE(w.CookHouseState.GoTrade);
  EXPECT_EQ(w.GoToTownHallState.waypoint.Get(), Kitchen().GetExitWaypoint());
  // A refused run leaves no trace: neither the stock nor the incoming count may have moved.
  EXPECT_EQ(Food(), c.food);
  EXPECT_EQ(FoodDelivery().OrderIncoming, c.incoming);
  EXPECT_EQ(Kitchen().CurrentCapacity, 1) << "the load is delivered either way";
  EXPECT_TRUE(Kitchen().LoadingHandler()->IsLoadingActive());
  EXPECT_FALSE(w.FakeFood->ActiveSelf());
}

// Each row breaks one condition and keeps the other two: the first has stock and an open amount,
// the second has 2 + 1 against an order of 3, the third has an open order in delivery but nothing
// to carry.
INSTANTIATE_TEST_SUITE_P(
    EveryReason, FoodRunRefused,
    ::testing::Values(HomeCase{"the order is not in delivery", OrderState::Order_New, 3, 0, 0, 2},
                      HomeCase{"delivered and incoming cover the order", OrderState::Order_Deliver, 3, 2, 1,
                               2},
                      HomeCase{"no food in stock", OrderState::Order_Deliver, 3, 0, 0, 0}));

}  // namespace
