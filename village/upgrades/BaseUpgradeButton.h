#pragma once
// The common base of a building panel's upgrade buttons; until the panels
// exist, only its events: the purchase, and the milestone raised with the building and the upgrade
// kind at every gem-giving level, on which the building kinds advance their look.
#include "core/data/BuildingUpgradeType.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"

class UpgradeableBuilding;

class BaseUpgradeButton {
 public:
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*, BuildingUpgradeType>> OnBuildingUpdate{};
  // Raised after every purchase with the building, the upgrade kind and the
  // new level (for hires, the building's total hire count).
  static inline eng::ProcessStatic<eng::Event<UpgradeableBuilding*, BuildingUpgradeType, int>> OnUpgrade{};
};
