// The shipped ambient life in the village: what the incident timer does
// while the player looks at the village, with the trade post's order carts
// as the movers on the road (released from the post for a stone order being
// delivered), how the player's tap reaches a stopped cart, and the fires
// the timer starts.
#include <gtest/gtest.h>

#include <vector>

#include "core/inventory/InventoryController.h"
#include "engine/drive/GestureDriver.h"
#include "engine/physics/Collider.h"
#include "engine/render/Camera.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/Button.h"
#include "engine/world/WorldPointer.h"
#include "presentation/scene/UiBuilder.h"
#include "tests/village/ambient/AmbientVillage.h"
#include "village/ambient/RandomPause.h"
#include "village/buildings/TradePost.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/vehicles/OrderCart.h"

namespace {

struct ShippedVillage : AmbientVillage {
  explicit ShippedVillage(int carts = 1) : AmbientVillage(nullptr, carts) { life->timer.SetEnabled(true); }
  TradePost& post = *eng::FindObjectOfType<TradePost>();
  OrderCart& cart = *eng::FindObjectOfType<OrderCart>();
  RandomPause& pause = *cart.GetComponent<RandomPause>();

  // Releases the post's next cart onto the road for a stone order being
  // delivered, with enough cut stone for its load.
  void Release() {
    OrderHandler& stone = *OrderSaveLoad::GetInstance()->GetStoneOrderHandler();
    stone.CurrentOrderState = OrderState::Order_Deliver;
    stone.DeliverState->OrderAmount = 100;
    Wrenfall::InventoryPlugin::InventoryController::Instance()->AddStone(20);
    post.MoveVehicle();
  }
  bool ButtonShown() const { return life->encounters.IsEncounterButtonShown(); }
  double Now() { return w.Engine().Clock().UnscaledNow(); }
  // The middle of the mover's collider on screen.
  static eng::Vec2 ScreenPoint(const RandomPause& p) {
    const eng::Vec3 s =
        eng::Camera::Main()->WorldToScreenPoint(p.Owner().GetComponent<eng::Collider>()->Shape().center);
    return {s.x, s.y};
  }
};

TEST(VillageIncidents, TheTimerStopsTheCartOnTheRoadAndATapOnItsBubbleSendsItOn) {
  ShippedVillage v;
  EXPECT_EQ(v.pause.PauseUnitType, PauseUnitTypes::CarriageCart);
  ASSERT_EQ(v.life->pauses.Units().size(), 1u) << "the order cart registered as a carriage cart";
  v.w.Seconds(55);
  v.Release();
  v.w.Seconds(4.5);
  EXPECT_FALSE(v.pause.IsPaused) << "an incident every 60 s in the village view";
  ASSERT_TRUE(v.w.Until([&] { return v.pause.IsPaused; }, 1));
  EXPECT_NEAR(v.Now(), 60, 0.1);
  EXPECT_TRUE(v.cart.ForceStop);
  EXPECT_TRUE(v.ButtonShown());
  const eng::Vec3 at = v.cart.GetTransform().Position();
  v.w.Seconds(2);
  EXPECT_EQ(v.cart.GetTransform().Position(), at);

  // Where the timer stops it, by the market square, the locked food post's
  // tap box lies over the cart: a press on the cart itself goes to the food
  // post, but the bubble, drawn over the village, takes the player's tap.
  const eng::Collider* under = eng::WorldPointer::ColliderAt(ShippedVillage::ScreenPoint(v.pause));
  ASSERT_NE(under, nullptr);
  EXPECT_EQ(under->Owner().Name(), "FoodPostLocked");
  eng::Button* bubble = v.pause._image->Owner().GetComponent<eng::Button>();
  ASSERT_NE(bubble, nullptr);
  ASSERT_TRUE(eng::GestureDriver(v.w.Driver()).Tap(*bubble));
  v.w.Seconds(1.2);  // a breakdown's repair takes 1 s
  EXPECT_FALSE(v.pause.IsPaused);
  EXPECT_FALSE(v.ButtonShown());
  v.w.Seconds(0.5);
  EXPECT_NE(v.cart.GetTransform().Position(), at) << "it drives on";
}

TEST(VillageIncidents, ADueIncidentWaitsForACartOnTheRoadInSightAndLeavesTheParkedOneAlone) {
  ShippedVillage v(2);
  std::vector<RandomPause*> pauses;
  for (OrderCart* c : eng::FindObjectsOfType<OrderCart>()) pauses.push_back(c->GetComponent<RandomPause>());
  ASSERT_EQ(pauses.size(), 2u);
  ASSERT_EQ(v.life->pauses.Units().size(), 2u);
  v.w.Seconds(115);
  EXPECT_FALSE(pauses[0]->IsPaused || pauses[1]->IsPaused)
      << "due since 60 s, but both carts are parked at the post, where the player cannot tap them";
  // A panel over the whole view hides the released cart from the player:
  // no incident while it is open, the incident as soon as it closes.
  UiBuilder ui(*v.w.Engine().Scenes().LoadedScenes().front());
  eng::SceneObject& panel = ui.Canvas("PanelCanvas", 10);
  ui.Image(panel, "Panel", nullptr, {0, 0}, {1080, 1920});
  v.Release();
  v.w.Seconds(3);
  EXPECT_FALSE(pauses[0]->IsPaused || pauses[1]->IsPaused) << "out of the player's sight";
  panel.SetActive(false);
  ASSERT_TRUE(v.w.Until([&] { return pauses[0]->IsPaused || pauses[1]->IsPaused; }, 0.3));
  RandomPause& stopped = pauses[0]->IsPaused ? *pauses[0] : *pauses[1];
  RandomPause& parked = pauses[0]->IsPaused ? *pauses[1] : *pauses[0];
  EXPECT_FALSE(parked.GetVehicle()->currentIndex < int(parked.GetVehicle()->path.size()));
  EXPECT_EQ(v.life->pauses.CurrentPaused.Get(), &stopped.Owner());
  EXPECT_EQ(v.w.Logs().Count(eng::LogLevel::Info, "No pausable units"), 0) << v.w.Logs().Dump();

  // The interval starts again when the incident ends, not while the cart
  // stands: a cart sent on after a long stop is not stopped again at once.
  v.w.Seconds(70);
  EXPECT_FALSE(parked.IsPaused);
  stopped.Tap();
  v.w.Seconds(1.2);
  ASSERT_FALSE(stopped.IsPaused);
  ASSERT_TRUE(stopped.GetVehicle()->currentIndex < int(stopped.GetVehicle()->path.size())) << "still driving";
  v.w.Seconds(30);
  EXPECT_FALSE(stopped.IsPaused || parked.IsPaused);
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
