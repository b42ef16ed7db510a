#pragma once
// Puts the trade post into the village with what its order carts need: the
// post on the village's "TradePost" building (`building`; without one, on an
// object "TradePostDispatch" of its own under the village object at the
// post's waypoint), joined to its road points
// ("TradePost_Waypoint", "TradePost_OrderCollectionPoint",
// "TradePost_OrderDeliverWayPoint") with its brick display; the orders'
// "OrderSaveLoad" with the stone and food orders' delivery stages; and the
// post's first order cart, made from the cart file (empty:
// <contentDir>/village/OrderCart.json) beside the post, where it waits in the
// post's queue.
#include <filesystem>

#include "engine/scene/Scene.h"
#include "village/buildings/TradePost.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/scene/BuildRoadGraph.h"
#include "village/vehicles/OrderCart.h"

struct TradePostObjects {
  TradePost& post;
  OrderSaveLoad& orders;
  OrderCart& firstCart;
};

TradePostObjects BuildTradePost(eng::Scene& scene, eng::Transform& village, const RoadGraph& roads,
                                const std::filesystem::path& cartFile = {},
                                eng::SceneObject* building = nullptr);
