/*
 * Connects a trade post, if there is one, to its road points, brick display and sign, then creates
 * the object that carries the order handlers. The handlers are created with or without a post, so
 * code that looks them up later does not depend on it. The object's name is the link between the
 * two public functions.
 */
#include "village/scene/BuildTradePost.h"

namespace {

// An order handler with its four states on its own object.
template <class Deliver>
OrderHandler& Order(eng::Scene& scene, eng::SceneObject& parent, const char* name, BuildingType building,
                    InventoryItemTypes item) {
  eng::SceneObject& o = scene.CreateObject(name, &parent.GetTransform());
  auto& handler = o.AddComponent<OrderHandler>();
  handler.SelectedBuilding = building;
  handler.ItemType = item;
  handler.WaitingState = &o.AddComponent<OrderWaiting>();
  handler.NewState = &o.AddComponent<OrderNew>();
  // The delivery class is the only part that differs in type between stone and food, hence the
  // template.
  handler.DeliverState = &o.AddComponent<Deliver>();
  handler.CompleteState = &o.AddComponent<OrderComplete>();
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
    // The sign starts hidden; the post keeps its address to show it.
    sign.SetActive(false);
    post->_tradePostUI = &sign;
  }
  eng::SceneObject& ordersObject = scene.CreateObject("OrderSaveLoad");
  auto& orders = ordersObject.AddComponent<OrderSaveLoad>();
  orders.StoneOrderHandler = &Order<OrderDeliverStone>(
      scene, ordersObject, "StoneOrder", BuildingType::TradePost, InventoryItemTypes::STONE_CUT);
  orders.FoodOrderHandler = &Order<OrderDeliverFood>(scene, ordersObject, "FoodOrder", BuildingType::FoodPost,
                                                     InventoryItemTypes::FOOD);
  return orders;
}

OrderSaveLoad* FindOrderSaveLoad(const eng::Scene& scene) {
  eng::SceneObject* object = scene.Find("OrderSaveLoad");
  // Null covers both a missing object and one without the component.
  return object ? object->GetComponent<OrderSaveLoad>() : nullptr;
}
