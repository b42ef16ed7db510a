/*
 * Registers itself for lookup on creation, withdraws on destruction, and answers from the button
 * below the given object.
 */
#include "services/ads/HireCartCaps.h"

#include "engine/scene/SceneObject.h"
#include "services/ads/RewardedButtonHireCart.h"

void HireCartCaps::OnCreate() {
  IHireCartCaps::Register(*this, *this);
}

void HireCartCaps::OnDestroy() {
  IHireCartCaps::Unregister(this);
}

bool HireCartCaps::IsCapped(const eng::SceneObject& rewardedObject) const {
  // Inactive buttons are searched too, since a capped one hides itself.
  const auto* button = rewardedObject.GetComponentInChildren<RewardedButtonHireCart>(true);
  return button && button->IsCapped();
}
