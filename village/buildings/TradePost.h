#pragma once
// The trade post: its order carts wait in its spawn queue and, released one
// at a time, collect cut stone at the stone cutting and bring it to the post
// for the stone order. It holds its node in the road graph and the two points
// where the carts collect and deliver. It sits on the village's trade post
// building, beside the building's own component.
#include <deque>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "village/orders/BrickShowHandler.h"
#include "village/roads/Waypoint.h"

class TradePost : public eng::Component {
 public:
  // The building's node in the road graph, where its carts leave from.
  eng::Ref<Waypoint> _wayPoint;
  eng::Ref<Waypoint> _orderDeliverWayPoint;
  eng::Ref<Waypoint> _orderCollectionPoint;
  eng::Ref<::BrickShowHandler> BrickShowHandler;
  // The carts waiting to leave, in arrival order.
  std::deque<eng::Ref<eng::SceneObject>> SpawnQueue;

  Waypoint* GetWaypoint() const { return _wayPoint.Get(); }
  Waypoint* GetOrderDeliverWayPoint() const { return _orderDeliverWayPoint.Get(); }
  Waypoint* GetOrderCollectionWayPoint() const { return _orderCollectionPoint.Get(); }

  // Takes the first queued object: an order cart is sent to collect, its
  // load reserved on the stone order; anything else is dropped.
  void MoveVehicle();
};
