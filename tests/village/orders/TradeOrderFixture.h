#pragma once
// The game scene's village with its trade orders and panels, eight customer
// portraits, the kingdom tick switched off (it pays the first land too) and
// the trade post Unlocked unless the test says otherwise.
#include <memory>
#include <string>

#include "core/inventory/InventoryController.h"
#include "core/save/GameData.h"
#include "core/save/LandData.h"
#include "core/save/MapData.h"
#include "core/save/MissionData.h"
#include "core/save/TutorialData.h"
#include "core/save/TycoonOrderData.h"
#include "court/portraits/IconGenerator.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/TradePost.h"
#include "village/food/FoodPost.h"
#include "village/orders/BrickShowHandler.h"
#include "village/orders/OrderSaveLoad.h"

namespace village_test {

class TradeOrderTest : public VillageTest {
 protected:
  // The village with `edit` applied to the save first.
  void Start(const std::function<void(GameData&)>& edit = {}, bool tradePost = true, bool active = true) {
    Build([&](GameData& game) {
      game.Tutorial->IsTycoonActive = active;
      game.Tutorial->TycoonStepsCompleted = true;
      if (tradePost) game.SetInt("TradePostTradePostUnlocked", 1);
      auto& icons = w_.Engine()
                        .Scenes()
                        .LoadedScenes()
                        .front()
                        ->CreateObject("IconGenerator")
                        .AddComponent<IconGenerator>();
      for (int i = 0; i < 8; ++i)
        icons._customerIconList.push_back(
            std::make_shared<eng::Sprite>("Portraits/Customer0" + std::to_string(i)));
      if (edit) edit(game);
    });
    village_->income.SetEnabled(false);
  }
  static OrderHandler& Stone() { return *OrderSaveLoad::GetInstance()->GetStoneOrderHandler(); }
  static OrderHandler& Food() { return *OrderSaveLoad::GetInstance()->GetFoodOrderHandler(); }
  static Wrenfall::InventoryPlugin::InventoryController& Inventory() {
    return *Wrenfall::InventoryPlugin::InventoryController::Instance();
  }
  static void SetGems(int gems) {
    Inventory().UseItem(InventoryItemTypes::GEM, Inventory().GetQuantity(InventoryItemTypes::GEM));
    Inventory().AddGem(gems);
  }
  static int Gems() { return Inventory().GetQuantity(InventoryItemTypes::GEM); }
  static double Money() { return Game().Map->GetInitialLandData()->GetMoney(); }
  BrickShowHandler& StoneBricks() { return *eng::FindObjectOfType<TradePost>()->BrickShowHandler; }
  // The countdown ended: the handler offers its customers.
  void ToOffer(OrderHandler& handler) {
    handler.WaitingState->ForceCompleteTimer();
    w_.Frames(1);
    ASSERT_EQ(handler.CurrentOrderState, OrderState::Order_New);
  }
  // The offer's slot accepted.
  void Accept(OrderHandler& handler, int slot) {
    ToOffer(handler);
    handler.NewState->SelectOrder(slot);
    handler.NewState->AcceptSelectedOrder();
    ASSERT_EQ(handler.CurrentOrderState, OrderState::Order_Deliver);
  }
  // The accepted order delivered in full.
  void Complete(OrderHandler& handler, int slot) {
    Accept(handler, slot);
    handler.DeliverState->AddOrder(handler.SelectedOrder->OrderAmount);
    ASSERT_EQ(handler.CurrentOrderState, OrderState::Order_Complete);
  }
  static std::string Text(const eng::Ref<eng::TextLabel>& label) { return label ? label->Text() : "(none)"; }
};

}  // namespace village_test
