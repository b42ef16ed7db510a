#pragma once
// A building kind whose only reaction to its upgrades is its look: while
// enabled it listens to the upgrade milestones and advances its look at each
// milestone of one statistic of its own.
#include "village/upgrades/BaseUpgradeButton.h"

template <class Base, BuildingUpgradeType Milestone>
class MilestoneLookBuilding : public Base {
 public:
  void OnEnable() override {
    Base::OnEnable();
    BaseUpgradeButton::OnBuildingUpdate->template Add<&MilestoneLookBuilding::_OnBuildingUpgrade>(this);
  }
  void OnDisable() override {
    BaseUpgradeButton::OnBuildingUpdate->template Remove<&MilestoneLookBuilding::_OnBuildingUpgrade>(this);
    Base::OnDisable();
  }
  void _OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type) {
    if (building == this && type == Milestone) this->UpgradeBuilding();
  }
};
