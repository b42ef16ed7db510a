/*
 * Sends waiting order carts out for the stone order, one per call. MoveVehicle leaves queue and
 * order untouched unless an order is being delivered, still needs stone and the inventory holds a
 * full load.
 */
#include "village/buildings/TradePost.h"

#include "core/inventory/InventoryController.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/stone/InitialVehicles.h"
#include "village/vehicles/OrderCart.h"

void TradePost::ActivateAvaibleTrade(bool available) {
  if (eng::SceneObject* sign = _tradePostUI.Get()) sign->SetActive(available);
}

void TradePost::MoveVehicle() {
  if (SpawnQueue.empty()) return;
  const OrderSaveLoad* orders = OrderSaveLoad::RegisteredInstance();
  const OrderHandler* stone = orders ? orders->GetStoneOrderHandler() : nullptr;
  if (!stone || stone->CurrentOrderState != OrderState::Order_Deliver) return;
  OrderDeliver* deliver = stone->DeliverState.Get();
  // Loads under way count as well: for an order of 50 with 30 collected, 20 incoming stops the
  // next cart and 10 lets it go.
  if (!deliver || deliver->CollectedAmount + deliver->OrderIncoming >= deliver->OrderAmount) return;
  const auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance();
  const int carry = *OrderCart::OrderCarryAmount;
  if (!inventory || inventory->GetQuantity(InventoryItemTypes::STONE_CUT) < carry) return;
  // Booked before the cart moves, so the next call already counts this load.
  deliver->OrderIncoming += carry;
  eng::Component* next = SpawnQueue.front().Get();
  SpawnQueue.pop_front();
  if (auto* cart = dynamic_cast<OrderCart*>(next)) cart->ChangeState(OrderCartStates::Collect);
}

void TradePost::OnStateChanged(BuildingState state) {
  SpawnerBuilding::OnStateChanged(state);
  if (state == BuildingState::Countdown) _CreateInitialVehicles();
}

void TradePost::_CreateInitialVehicles() {
  CreateInitialVehicles(*this, GetID(0), kHireKey);
}
