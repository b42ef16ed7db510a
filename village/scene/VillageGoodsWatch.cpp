/*
 * Forwards four static building events to the goods panel while the component is enabled. OnEnable
 * and OnDisable must stay mirrored.
 */
#include "village/scene/VillageGoodsWatch.h"

#include "village/buildings/BuildViewUpgrade.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/upgrades/UpgradeCapacity.h"
#include "village/upgrades/UpgradeExpand.h"

void VillageGoodsWatch::OnEnable() {
  // Each subscription is kept beside its event, because the lambda cannot be named again to remove
  // it.
  for (auto* event :
       {&UpgradeableBuilding::OnBuildingUnlock, &UpgradeCapacity::OnCapacityUp, &UpgradeExpand::OnExpandUp})
    buildings_.emplace_back(event,
                            (*event)->Add([this](UpgradeableBuilding* b) { OnBuildingChanged(b); }, this));
  BuildViewUpgrade::OnBuildViewUpgrade->Add<&VillageGoodsWatch::OnBuildViewUpgrade>(this);
}

void VillageGoodsWatch::OnDisable() {
  for (auto& [event, sub] : buildings_) (*event)->Remove(sub);
  buildings_.clear();
  BuildViewUpgrade::OnBuildViewUpgrade->Remove<&VillageGoodsWatch::OnBuildViewUpgrade>(this);
}

void VillageGoodsWatch::OnBuildingChanged(UpgradeableBuilding* building) {
  // The panel is resolved at every event, so an unset or vanished one is skipped.
  if (ResourcePanelTycoonUI* panel = goods.Get()) panel->OnBuildingUpgraded(building);
}

void VillageGoodsWatch::OnBuildViewUpgrade() {
  if (ResourcePanelTycoonUI* panel = goods.Get()) panel->OnHouseUpgrade();
}
