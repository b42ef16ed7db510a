#include "village/buildings/TradePost.h"

#include "village/orders/OrderSaveLoad.h"
#include "village/vehicles/OrderCart.h"

void TradePost::MoveVehicle() {
  if (SpawnQueue.empty()) return;
  eng::SceneObject* next = SpawnQueue.front().Get();
  SpawnQueue.pop_front();
  OrderCart* cart = next ? next->GetComponent<OrderCart>() : nullptr;
  if (!cart) return;
  if (const OrderSaveLoad* orders = OrderSaveLoad::RegisteredInstance())
    if (const OrderHandler* stone = orders->GetStoneOrderHandler())
      if (OrderDeliver* deliver = stone->DeliverState.Get())
        deliver->OrderIncoming += *OrderCart::OrderCarryAmount;
  cart->ChangeState(OrderCartStates::Collect);
}
