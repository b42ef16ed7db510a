#include "village/orders/OrderBase.h"

#include "village/orders/OrderHandler.h"

void OrderBase::Activate(bool isActive) {
  if (eng::SceneObject* panel = UIObject.Get()) panel->SetActive(isActive);
}

OrderHandler* OrderBase::Handler() {
  // The handler may join the object after its states.
  if (!_orderHandler) _orderHandler = GetComponent<OrderHandler>();
  return _orderHandler.Get();
}
