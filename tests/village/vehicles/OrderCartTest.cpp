// The trade post's order carts in the game scene: their rows and carry
// amount, a trip from the post's queue to the stone cutting and back to the
// post, a trip on a stock that ran short, and two carts on the same road.
#include "village/vehicles/OrderCart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>

#include "core/inventory/InventoryController.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/animation/Animator.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/storage/Paths.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/scene/PresentationRig.h"
#include "village/buildings/TradePost.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/scene/BuildVillageObjects.h"
#include "village/vehicles/OrderCartTemplate.h"

namespace {

using S = GameStates;

// Members initialise in the order they are declared, and that order matters: the world, the rig,
// the carry amount before any cart starts, the village, and only then the references to objects
// the village contains. Moving a reference above the village would dereference a search that finds
// nothing yet.
struct Village {
  eng::testing::TestWorld w;
  PresentationRig rig = PresentationRig::Build(w);
  // The carry amount is static and the cart's start step overwrites it, so the value has to be
  // copied before the village is built.
  int carryBeforeStart = *OrderCart::OrderCarryAmount;
  // A built trade post with one hired cart.
  VillageObjects village = [this] {
    // The unlock and the hire are written to the save first, so the build finds a post with one
    // cart; the frame after it runs their start steps.
    GameData& game = *GlobalVariables::GameData.Get();
    game.SetInt("TradePostTradePostUnlocked", 1);
    game.SetInt(TradePost::kHireKey, 1);
    VillageObjects objects = BuildVillageObjects(*w.Engine().Scenes().LoadedScenes().front());
    w.Frames(1);
    return objects;
  }();
  TradePost& post = *eng::FindObjectOfType<TradePost>();
  OrderCart& cart = *eng::FindObjectOfType<OrderCart>();
  OrderHandler& stoneHandler = *OrderSaveLoad::GetInstance()->GetStoneOrderHandler();
  OrderDeliver& stoneOrder = *stoneHandler.DeliverState;

  // The kingdom's one-second tick pays land 1 too; it is not what these tests
  // watch. A stone order of 100 is being delivered.
  Village() {
    // With income running, the land's money would grow during a trip and the comparison that shows
    // the cart earns nothing would fail.
    village.income.SetEnabled(false);
    // The order is put straight into its delivering state, without going through the steps that
    // lead there. The brick display gets the same total of 100 as the order.
    stoneHandler.CurrentOrderState = OrderState::Order_Deliver;
    stoneOrder.OrderAmount = 100;
    post.BrickShowHandler->InitOrder(100, 0);
    rig.To(S::TYCOON);
  }

  static Wrenfall::InventoryPlugin::InventoryController& Inventory() {
    return *Wrenfall::InventoryPlugin::InventoryController::Instance();
  }
  // Sets an exact stock by using up all there is and then adding: from 5, SetStone(3) takes 5 and
  // adds 3.
  void SetStone(int amount) {
    Inventory().UseItem(InventoryItemTypes::STONE_CUT, Stone());
    Inventory().AddStone(amount);
  }
  int Stone() const { return Inventory().GetQuantity(InventoryItemTypes::STONE_CUT); }
  // Compares by identity, so two carts of the same template are told apart.
  bool Queued(const OrderCart& c) const {
    return std::any_of(post.SpawnQueue.begin(), post.SpawnQueue.end(),
                       [&](const auto& o) { return o.Get() == &c; });
  }
  // The same bar serves both ends of a trip, so this is true while the cart loads at the cutting
  // and again while it unloads at the post.
  bool Working(const OrderCart& c) const { return c.LoadingHandler->IsLoadingActive(); }
  // A second cart of the same template, at the post's spawn point, through its start step.
  OrderCart& SecondCart() {
    // Made without a hire, straight from the shipped file. Nothing here puts it into the post's
    // queue: it joins during the frame below.
    const auto tpl = OrderCartTemplate::Load(w.Engine().Paths().contentDir / "village" / "OrderCart.json")
                         .AsObjectTemplate();
    eng::SceneObject& o =
        eng::Instantiate(*tpl, post.GetSpawnPosition(), eng::Quat::Identity(), post.GetTransform().Parent());
    w.Frames(1);
    return *o.GetComponent<OrderCart>();
  }
};

TEST(OrderCart, ItsRowsGiveItsSpeedBarAndTheCarryAmountOfEveryOrderCart) {
  Village v;
  EXPECT_EQ(v.carryBeforeStart, 2);
  EXPECT_EQ(*OrderCart::OrderCarryAmount, 5) << "the Capacity row's base value";
  // The field and the getter are different figures, 1 and 10; the road speed is the getter's.
  EXPECT_EQ(v.cart.Speed, 1);
  EXPECT_EQ(v.cart.GetSpeed(), 10);
  EXPECT_EQ(v.cart.GetRotationSpeed(), 1.5f);
  EXPECT_EQ(v.cart.Capacity, 5);
  EXPECT_EQ(v.cart.Earning, 0) << "its earning row pays nothing";
  EXPECT_FLOAT_EQ(v.cart.LoadingHandler->GetLoadingDuration(), 3) << "the Speed row's maximum";
  // Outside the village view the bar takes half as long, 1.5 s instead of 3, so a test that times
  // the loading has to know which view it is in.
  v.rig.To(S::MAP_VIEW);
  EXPECT_FLOAT_EQ(v.cart.LoadingHandler->GetLoadingDuration(), 1.5f);
  EXPECT_TRUE(v.Queued(v.cart));
  EXPECT_EQ(v.cart.GetComponentInChildren<eng::Animator>()->Calls("Play").back().name, "Idle");
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error, "OrderCart"), 0) << v.w.Logs().Dump();
}

TEST(OrderCart, ATripTakesTheStoneAtTheCuttingAndHandsItToTheStoneOrder) {
  Village v;
  v.SetStone(20);
  LandData& land = *GlobalVariables::GameData.Get()->Map->GetInitialLandData();
  const double money = land.GetMoney();

  // Releases the waiting cart: it leaves the queue, reserves its load on the order and gets a path
  // to the cutting, all before a frame has passed.
  v.post.MoveVehicle();
  EXPECT_FALSE(v.Queued(v.cart));
  EXPECT_EQ(v.cart._currentState, OrderCartStates::Collect);
  // Reserved stone counts as incoming, but the stock still holds all 20 until the bar at the
  // cutting ends.
  EXPECT_EQ(v.stoneOrder.OrderIncoming, 5) << "the load is reserved at the release";
  ASSERT_FALSE(v.cart.path.empty());
  EXPECT_EQ(v.cart.path.front().Get(), v.post.GetWaypoint());
  EXPECT_EQ(v.cart.finalWaypoint.Get(), v.post.GetOrderCollectionWayPoint());

  // The drive may take up to 60 s, while the wait for the bar to end allows 4 s, one more than its
  // 3 s.
  ASSERT_TRUE(v.w.Until([&] { return v.Working(v.cart); }, 60));
  EXPECT_EQ(v.Stone(), 20) << "taken only when the bar ends";
  ASSERT_TRUE(v.w.Until([&] { return !v.Working(v.cart); }, 4));
  // One load of 5 has left the stock: 20 - 5 = 15.
  EXPECT_EQ(v.Stone(), 15);
  EXPECT_EQ(v.cart._currentState, OrderCartStates::Bring);
  EXPECT_TRUE(v.cart._bags->Owner().ActiveSelf()) << "the load shows";
  EXPECT_EQ(v.cart.finalWaypoint.Get(), v.post.GetOrderDeliverWayPoint());

  // The second bar is the unloading at the post; the order is credited when it ends.
  ASSERT_TRUE(v.w.Until([&] { return v.Working(v.cart); }, 60));
  ASSERT_TRUE(v.w.Until([&] { return !v.Working(v.cart); }, 4));
  // The reservation turns into a delivery: incoming falls from 5 to 0 as collected rises from 0 to
  // 5, so the load is never counted twice.
  EXPECT_EQ(v.stoneOrder.OrderIncoming, 0);
  EXPECT_EQ(v.stoneOrder.CollectedAmount, 5);
  EXPECT_EQ(v.post.BrickShowHandler->CurrentOrderCount, 5);
  EXPECT_FALSE(v.cart._bags->Owner().ActiveSelf());
  EXPECT_TRUE(v.Queued(v.cart));
  EXPECT_EQ(v.cart._currentState, OrderCartStates::Bring) << "it waits in the queue as it came";
  EXPECT_EQ(land.GetMoney(), money) << "the cart earns nothing itself";
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error, "Path not found"), 0);
}

TEST(OrderCart, ACartThatFindsTheStockShortDeliversNothing) {
  Village v;
  // Exactly one load, so the cart is released with a reservation of 5.
  v.SetStone(5);
  v.post.MoveVehicle();
  // Lowered while the cart is on its way. It wants 5 and finds 3, and takes none of them instead
  // of a partial load.
  v.SetStone(3);  // taken by another cart meanwhile
  ASSERT_TRUE(v.w.Until([&] { return v.Working(v.cart); }, 60));
  ASSERT_TRUE(v.w.Until([&] { return !v.Working(v.cart); }, 4));
  EXPECT_EQ(v.Stone(), 3);
  EXPECT_EQ(v.cart.LoadedAmount(), 0);
  EXPECT_FALSE(v.cart._bags->Owner().ActiveSelf());
  EXPECT_TRUE(v.Queued(v.cart)) << "it queues again at once";
  EXPECT_EQ(v.cart._currentState, OrderCartStates::Collect) << "no trip to bring what it did not take";
  EXPECT_EQ(v.stoneOrder.OrderIncoming, 0) << "the reservation is dropped";
  // Time for a wrongly started delivery to arrive; the order and the bricks must still show
  // nothing.
  v.w.Seconds(30);
  EXPECT_EQ(v.stoneOrder.CollectedAmount, 0);
  EXPECT_EQ(v.post.BrickShowHandler->CurrentOrderCount, 0);
  EXPECT_EQ(v.post.BrickShowHandler->ShownBricks(), 0);
}

TEST(OrderCart, TheSecondOfTwoCartsStopsBehindTheFirstAndGoesOnWhenItLeaves) {
  Village v;
  // Enough for both loads of 5, so the second cart is held up by the first and not by the stock.
  Village::Inventory().AddStone(20);
  OrderCart& second = v.SecondCart();
  ASSERT_TRUE(second.CompareTag("Traffic"));
  EXPECT_TRUE(v.Queued(second));
  int secondStops = 0, secondGoes = 0;
  // Stays true once set, because the second cart may stop more than once and what it has hit can
  // change between stops.
  bool stoppedBehindFirst = false;
  second.OnStoppedAction.Add([&] {
    ++secondStops;
    stoppedBehindFirst = stoppedBehindFirst || second.HitVehicle.Get() == &v.cart;
  });
  second.OnContinueAction.Add([&] { ++secondGoes; });

  // The first cart heads the queue and leaves first; the second follows a second later on the same
  // road.
  v.post.MoveVehicle();
  v.w.Seconds(1);
  v.post.MoveVehicle();
  const auto gap = [&] {
    return eng::Vec3::Distance(v.cart.GetTransform().Position(), second.GetTransform().Position());
  };
  // The smallest distance seen, updated at each poll of the waits below that sample it.
  float closest = gap();
  // The first loads at the bay while the second comes up behind it.
  ASSERT_TRUE(v.w.Until(
      [&] {
        closest = std::min(closest, gap());
        return v.Working(v.cart);
      },
      60));
  ASSERT_TRUE(v.w.Until(
      [&] {
        closest = std::min(closest, gap());
        return second.isStopped;
      },
      10));
  EXPECT_EQ(second.HitVehicle.Get(), &v.cart);
  EXPECT_TRUE(stoppedBehindFirst);
  const eng::Vec3 waitedAt = second.GetTransform().Position();
  v.w.Seconds(1);
  // An exact comparison: a stopped cart must not creep at all.
  EXPECT_EQ(second.GetTransform().Position(), waitedAt) << "it waits while the first loads";

  // The first leaves the bay: the second goes on and loads in its turn.
  const int goes = secondGoes;
  // The count of goes was taken while the second stood still, so earlier stops on the way do not
  // matter and this departure must add exactly one.
  ASSERT_TRUE(v.w.Until([&] { return !second.isStopped; }, 10));
  EXPECT_EQ(v.cart._currentState, OrderCartStates::Bring);
  EXPECT_EQ(secondGoes, goes + 1);
  ASSERT_TRUE(v.w.Until(
      [&] {
        closest = std::min(closest, gap());
        return v.Working(second);
      },
      20));
  // Measured between the two positions and not between the carts' ends, so 5 is the distance at
  // which one cart would stand right behind the other.
  EXPECT_GT(closest, 5) << "one cart length (5) apart at the least";
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error, "Path not found"), 0);
}

}  // namespace
