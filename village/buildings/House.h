#pragma once
// A house of the village: the water it needs (none before its first build stage).
#include "core/neighbours/IVillageBuilding.h"
#include "village/buildings/SpawnerBuilding.h"

class House : public SpawnerBuilding, public IHouse {
 public:
  House() { buildingType = BuildingType::House; }

  float waterConsumption = 0;
  // The house lacks water (the watermill supplies less than the houses need).
  bool IsBlocked = false;
  float GetWaterConsumption() const override { return waterConsumption; }
};
