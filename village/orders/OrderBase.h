#pragma once
// One state of a trade order, on the order handler's own object: its panel
// object is shown while the state is the current one.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"

class OrderHandler;

class OrderBase : public eng::Component {
 public:
  eng::Ref<eng::SceneObject> UIObject;

  // Shows or hides the state's panel.
  virtual void Activate(bool isActive);
  // The trade building's panel was opened while this state is current.
  virtual void OnTabOpened() {}

  // The handler on the state's own object.
  OrderHandler* Handler();

 protected:
  eng::Ref<OrderHandler> _orderHandler;
};
