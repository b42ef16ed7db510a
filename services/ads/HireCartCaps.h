#pragma once
// Answers the village's layer rows whether the rewarded hire-cart button on
// an object has reached its cap. Registers itself as the scene's
// IHireCartCaps while its object lives.
#include "core/neighbours/IHireCartCaps.h"
#include "engine/scene/Component.h"

class HireCartCaps : public eng::Component, public IHireCartCaps {
 public:
  void OnCreate() override;
  void OnDestroy() override;
  bool IsCapped(const eng::SceneObject& rewardedObject) const override;
};
