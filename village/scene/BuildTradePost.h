#pragma once
// Joins the village's trade post (`post`; none when the village has no
// trade post) to its loading and delivery points in the road graph
// ("TradePost_OrderCollectionPoint", "TradePost_OrderDeliverWayPoint") and
// gives it its brick display and its order sign; and puts in the orders'
// "OrderSaveLoad" with the stone and food order handlers and their four
// states (the panels and cards come with the building panels). The post's
// order carts come from its hire level or its countdown.
#include "engine/scene/Scene.h"
#include "village/buildings/TradePost.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/scene/BuildRoadGraph.h"

OrderSaveLoad& BuildTradePost(eng::Scene& scene, const RoadGraph& roads, TradePost* post);

// The scene's "OrderSaveLoad" (found before its creation step has run); null when it has none.
OrderSaveLoad* FindOrderSaveLoad(const eng::Scene& scene);
