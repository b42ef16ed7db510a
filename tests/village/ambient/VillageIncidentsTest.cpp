// The shipped ambient life in the village: what the incident timer does
// while the player looks at the village, with the trade post's order cart as
// the mover on the road (released from the post for a stone order being
// delivered), and the fires it starts.
#include <gtest/gtest.h>

#include "core/inventory/InventoryController.h"
#include "engine/physics/Collider.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/FrameClock.h"
#include "tests/village/ambient/AmbientVillage.h"
#include "village/ambient/RandomPause.h"
#include "village/buildings/TradePost.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/vehicles/OrderCart.h"

namespace {

struct ShippedVillage : AmbientVillage {
  ShippedVillage() : AmbientVillage(nullptr, true) { life->timer.SetEnabled(true); }
  TradePost& post = *eng::FindObjectOfType<TradePost>();
  OrderCart& cart = *eng::FindObjectOfType<OrderCart>();
  RandomPause& pause = *cart.GetComponent<RandomPause>();

  // Releases the post's cart onto the road for a stone order being delivered,
  // with enough cut stone for its load.
  void Release() {
    OrderHandler& stone = *OrderSaveLoad::GetInstance()->GetStoneOrderHandler();
    stone.CurrentOrderState = OrderState::Order_Deliver;
    stone.DeliverState->OrderAmount = 100;
    Wrenfall::InventoryPlugin::InventoryController::Instance()->AddStone(20);
    post.MoveVehicle();
  }
  bool ButtonShown() const { return life->encounters.IsEncounterButtonShown(); }
};

TEST(VillageIncidents, TheTimerStopsTheCartOnTheRoadAndATapOnItSendsItOn) {
  ShippedVillage v;
  EXPECT_EQ(v.pause.PauseUnitType, PauseUnitTypes::CarriageCart);
  ASSERT_EQ(v.life->pauses.Units().size(), 1u) << "the order cart registered as a carriage cart";
  v.w.Seconds(115);
  EXPECT_FALSE(v.pause.IsPaused) << "at 60 s the parked cart, which the player cannot tap, was left alone";
  // Out 5 s later the cart is on the main street, in the open.
  v.Release();
  ASSERT_TRUE(v.w.Until([&] { return v.pause.IsPaused; }, 6));
  EXPECT_NEAR(v.w.Engine().Clock().UnscaledNow(), 120, 1) << "every 60 s in the village view";
  EXPECT_TRUE(v.cart.ForceStop);
  EXPECT_TRUE(v.ButtonShown());
  EXPECT_TRUE(v.cart.GetComponent<eng::Collider>()->Enabled());
  const eng::Vec3 at = v.cart.GetTransform().Position();
  v.w.Seconds(2);
  EXPECT_EQ(v.cart.GetTransform().Position(), at);

  // Where the timer stops it, by the market square, the locked food post's
  // tap box lies over the cart, so the tap reaches the cart's own handler.
  v.pause.OnPointerDownOnCollider();
  v.w.Seconds(1.2);  // a breakdown's repair takes 1 s
  EXPECT_FALSE(v.pause.IsPaused);
  EXPECT_FALSE(v.ButtonShown());
  v.w.Seconds(0.5);
  EXPECT_NE(v.cart.GetTransform().Position(), at) << "it drives on";
}

TEST(VillageIncidents, FiresBreakOutOnlyInTheVillageViewAndTheFiremanAnswers) {
  ShippedVillage v;
  v.rig.To(GameStates::MAP_VIEW);
  v.w.Seconds(200);
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Info, "Started fire at"), 0);
  v.rig.To(GameStates::TYCOON);
  v.w.Seconds(179);
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Info, "Started fire at"), 0);
  v.w.Seconds(2);
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Info, "Started fire at"), 1);
  RandomFire* fire = v.life->fires.CurrentRandomFire.Get();
  ASSERT_NE(fire, nullptr);
  EXPECT_TRUE(v.life->fireman.path.empty()) << "he answers 5 s later";
  v.w.Seconds(5);
  EXPECT_EQ(v.life->fireman.RandomFire.Get(), fire);
  ASSERT_FALSE(v.life->fireman.path.empty());
  EXPECT_EQ(v.life->fireman.path.back().Get(), fire->GetWayPoint());
  ASSERT_TRUE(v.w.Until([&] { return !fire->IsBurning; }, 120));
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Error), 0) << v.w.Logs().Dump();
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Warning, "RandomFireManager"), 0);
}

}  // namespace
