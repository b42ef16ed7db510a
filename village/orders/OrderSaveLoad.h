#pragma once
// The village's two trade orders, the trade post's stone order and the food
// post's food order: at start, with a save loaded, each handler restores its
// saved order (the stone order first). Carts and workers reach the order
// being delivered through it.
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "village/orders/OrderDeliver.h"
#include "village/orders/OrderHandler.h"

class OrderSaveLoad : public Singleton<OrderSaveLoad> {
 public:
  eng::Ref<OrderHandler> StoneOrderHandler;
  eng::Ref<OrderHandler> FoodOrderHandler;

  void OnStart() override;

  OrderHandler* GetStoneOrderHandler() const { return StoneOrderHandler.Get(); }
  OrderHandler* GetFoodOrderHandler() const { return FoodOrderHandler.Get(); }
};
