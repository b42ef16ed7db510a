#pragma once
// The village's trade orders as the movers reach them: the stone order's and
// the food order's handler, each with its delivery stage. Until the order
// machine comes, an order only tells its stage (waiting until the machine
// moves it on) and a delivery stage counts what is on its way and what was
// delivered against the amount the selected order asks for.
#include "core/save/OrderState.h"
#include "core/singleton/Singleton.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

// The delivery stage of an order.
class OrderDeliver : public eng::Component {
 public:
  // Items on their way to the building (the movers keep it; not saved).
  int OrderIncoming = 0;
  int CollectedAmount = 0;
  // The amount the selected order asks for.
  int OrderAmount = 0;

  // Counts delivered items.
  void AddOrder(int increase) { CollectedAmount += increase; }
};

class OrderHandler : public eng::Component {
 public:
  OrderState CurrentOrderState = OrderState::Order_Waiting;
  eng::Ref<OrderDeliver> DeliverState;

  // The trade post's or food post's panel was opened: the current stage's
  // own opening. Until the order stages have their panels, nothing more
  // happens than the panel showing.
  void OnTabOpened() {}
};

class OrderSaveLoad : public Singleton<OrderSaveLoad> {
 public:
  eng::Ref<OrderHandler> StoneOrderHandler;
  eng::Ref<OrderHandler> FoodOrderHandler;

  OrderHandler* GetStoneOrderHandler() const { return StoneOrderHandler.Get(); }
  OrderHandler* GetFoodOrderHandler() const { return FoodOrderHandler.Get(); }
};
