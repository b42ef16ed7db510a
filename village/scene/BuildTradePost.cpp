#include "village/scene/BuildTradePost.h"

#include "engine/Engine.h"
#include "engine/storage/Paths.h"
#include "village/vehicles/OrderCartTemplate.h"

namespace {

OrderHandler& Order(eng::Scene& scene, eng::SceneObject& parent, const char* name) {
  eng::SceneObject& o = scene.CreateObject(name, &parent.GetTransform());
  auto& handler = o.AddComponent<OrderHandler>();
  handler.DeliverState = &o.AddComponent<OrderDeliver>();
  return handler;
}

}  // namespace

TradePostObjects BuildTradePost(eng::Scene& scene, eng::Transform& village, const RoadGraph& roads,
                                const std::filesystem::path& cartFile, eng::SceneObject* building) {
  eng::SceneObject& postObject = building ? *building : scene.CreateObject("TradePostDispatch", &village);
  auto& post = postObject.AddComponent<TradePost>();
  post._wayPoint = roads.Find("TradePost_Waypoint");
  post._orderCollectionPoint = roads.Find("TradePost_OrderCollectionPoint");
  post._orderDeliverWayPoint = roads.Find("TradePost_OrderDeliverWayPoint");
  if (Waypoint* at = post.GetWaypoint(); at && !building)
    postObject.GetTransform().SetPosition(at->Position());
  post.BrickShowHandler =
      &scene.CreateObject("BrickDisplay", &postObject.GetTransform()).AddComponent<BrickShowHandler>();

  eng::SceneObject& ordersObject = scene.CreateObject("OrderSaveLoad");
  auto& orders = ordersObject.AddComponent<OrderSaveLoad>();
  orders.StoneOrderHandler = &Order(scene, ordersObject, "StoneOrder");
  orders.FoodOrderHandler = &Order(scene, ordersObject, "FoodOrder");

  const OrderCartTemplate cart = OrderCartTemplate::Load(
      cartFile.empty() ? eng::Engine::Current().Paths().contentDir / "village" / "OrderCart.json" : cartFile);
  OrderCart& first = cart.Build(scene, &village, postObject.GetTransform().Position());
  return TradePostObjects{post, orders, first};
}
