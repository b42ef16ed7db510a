#pragma once
// The tavern and the royal garden: showpieces whose earning cycle pays
// nothing by itself (their Earning still counts in the village's income
// sums); each advances its look at its Earning milestones.
#include "village/buildings/MilestoneLookBuilding.h"
#include "village/buildings/UpgradeableBuilding.h"

class Tavern : public MilestoneLookBuilding<UpgradeableBuilding, BuildingUpgradeType::Earning> {
 public:
  Tavern() { buildingType = BuildingType::Tavern; }
};

class RoyalGarden : public MilestoneLookBuilding<UpgradeableBuilding, BuildingUpgradeType::Earning> {
 public:
  RoyalGarden() { buildingType = BuildingType::RoyalGarden; }
};
