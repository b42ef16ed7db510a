#pragma once
// A village building as the rest of the game reads it: its kind, whether it
// is unlocked and its current capacity. The village starts with every
// building locked and every figure at 0.
#include "core/neighbours/IVillageBuilding.h"
#include "engine/scene/Component.h"

class UpgradeableBuilding : public eng::Component, public virtual IVillageBuilding {
 public:
  BuildingType buildingType = BuildingType::House;
  bool unlocked = false;
  double capacity = 0;

  BuildingType Type() const override { return buildingType; }
  bool IsUnlocked() const override { return unlocked; }
  double Capacity() const override { return capacity; }
};
