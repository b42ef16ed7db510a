#include "village/scene/BuildTradePost.h"

namespace {

OrderHandler& Order(eng::Scene& scene, eng::SceneObject& parent, const char* name) {
  eng::SceneObject& o = scene.CreateObject(name, &parent.GetTransform());
  auto& handler = o.AddComponent<OrderHandler>();
  handler.DeliverState = &o.AddComponent<OrderDeliver>();
  return handler;
}

}  // namespace

OrderSaveLoad& BuildTradePost(eng::Scene& scene, const RoadGraph& roads, TradePost* post) {
  if (post) {
    post->_orderCollectionPoint = roads.Find("TradePost_OrderCollectionPoint");
    post->_orderDeliverWayPoint = roads.Find("TradePost_OrderDeliverWayPoint");
    eng::Transform& at = post->GetTransform();
    post->BrickShowHandler = &scene.CreateObject("BrickDisplay", &at).AddComponent<BrickShowHandler>();
    eng::SceneObject& sign = scene.CreateObject("TradeSign", &at);
    sign.SetActive(false);
    post->_tradePostUI = &sign;
  }
  eng::SceneObject& ordersObject = scene.CreateObject("OrderSaveLoad");
  auto& orders = ordersObject.AddComponent<OrderSaveLoad>();
  orders.StoneOrderHandler = &Order(scene, ordersObject, "StoneOrder");
  orders.FoodOrderHandler = &Order(scene, ordersObject, "FoodOrder");
  return orders;
}
