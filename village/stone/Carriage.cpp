/*
 * Keeps the building's look in step with its own hire purchases, listening for them only between
 * OnEnable and OnDisable.
 */
#include "village/stone/Carriage.h"

#include "village/upgrades/BaseUpgradeButton.h"

void Carriage::OnEnable() {
  SpawnerBuilding::OnEnable();
  BaseUpgradeButton::OnUpgrade->Add<&Carriage::_OnHireUpgrade>(this);
}

void Carriage::OnDisable() {
  BaseUpgradeButton::OnUpgrade->Remove<&Carriage::_OnHireUpgrade>(this);
  SpawnerBuilding::OnDisable();
}

void Carriage::_OnHireUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type, int level) {
  // Levels 10, 20 and 30 pass; level 0 needs its own test because 0 % 10 is also 0.
  if (building == this && type == BuildingUpgradeType::Hire && level > 0 && level % kHiresPerLook == 0)
    UpgradeBuilding();
}
