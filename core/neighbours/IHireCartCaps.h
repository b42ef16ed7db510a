#pragma once
// The claim limit of the rewarded hire-cart buttons, as the village's layer
// rows ask it: an object holding such a button is offered only until its
// placement has been claimed as often as its cap allows.
#include "core/neighbours/RegisteredNeighbour.h"
#include "engine/scene/SceneObject.h"

class IHireCartCaps : public RegisteredNeighbour<IHireCartCaps> {
 public:
  virtual ~IHireCartCaps() = default;
  // The rewarded hire-cart button on that object or under it has reached its
  // cap; false when the object holds none.
  virtual bool IsCapped(const eng::SceneObject& rewardedObject) const = 0;
};
