#pragma once
// The trade post: its order carts wait in its queue and, while the stone
// order is being delivered, leave one every 7 s to collect cut stone at the
// stone cutting and bring it to the post, each reserving one cart load on
// the order. A cart leaves only while the order still lacks stone beyond
// what is on its way and the stock holds a cart load. Its first carts come
// each time it enters its build countdown, numbering the base value of its
// Hire row; once built, its carts come from its hire level.
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/orders/BrickShowHandler.h"
#include "village/roads/Waypoint.h"

class TradePost : public SpawnerBuilding {
 public:
  static constexpr const char* kHireKey = "TradePost_TradePost_OrderCart_Hire";

  eng::Ref<Waypoint> _orderDeliverWayPoint;
  eng::Ref<Waypoint> _orderCollectionPoint;
  // The sign that an order is on offer.
  eng::Ref<eng::SceneObject> _tradePostUI;
  eng::Ref<::BrickShowHandler> BrickShowHandler;

  TradePost() { buildingType = BuildingType::TradePost; }

  // The post's own node in the road graph.
  Waypoint* GetRoadWaypoint() const { return dynamic_cast<Waypoint*>(GetWaypoint()); }
  Waypoint* GetOrderDeliverWayPoint() const { return _orderDeliverWayPoint.Get(); }
  Waypoint* GetOrderCollectionWayPoint() const { return _orderCollectionPoint.Get(); }
  void ActivateAvaibleTrade(bool available);

  // Sends the first queued order cart to collect when the stone order needs
  // it and the stock holds its load, reserving that load on the order.
  void MoveVehicle() override;
  void _CreateInitialVehicles();

 protected:
  void OnStateChanged(BuildingState state) override;
};
