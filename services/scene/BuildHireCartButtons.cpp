/*
 * Creates the HireCartCaps object, then gives each hire slot that has a button a rewarded
 * component linked to that button, its hire upgrade and its own placement; slots without a button
 * are passed over.
 */
#include "services/scene/BuildHireCartButtons.h"

#include "services/ads/HireCartCaps.h"
#include "services/ads/RewardedButtonHireCart.h"
#include "village/upgrades/UpgradeHireWorker.h"

void BuildHireCartRewardedButtons(eng::Scene& scene, const BuildingPanelObjects& panels) {
  scene.CreateObject("HireCartCaps").AddComponent<HireCartCaps>();
  for (const HireCartSlot& slot : panels.hireCarts) {
    if (!slot.button) continue;
    auto& rewarded = slot.button->Owner().AddComponent<RewardedButtonHireCart>();
    rewarded.button = slot.button;
    rewarded._upgradeWorker = slot.hire;
    rewarded.placement = slot.placement;
  }
}
