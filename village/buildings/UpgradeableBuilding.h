#pragma once
// A village building as the rest of the game reads it: its kind, whether it
// is unlocked and its current capacity. The village starts with every
// building locked and every figure at 0; a building counts as unlocked once
// the save holds its state Unlocked (1) under its full key followed by
// "Unlocked" (the full key is the kind's name directly followed by the
// building's id, "Cookhouse1").
#include <string>

#include "core/neighbours/IVillageBuilding.h"
#include "engine/scene/Component.h"

class UpgradeableBuilding : public eng::Component, public virtual IVillageBuilding {
 public:
  static constexpr int kUnlockedState = 1;

  BuildingType buildingType = BuildingType::House;
  bool unlocked = false;
  double capacity = 0;
  // The building's full key in the save; empty: no saved state.
  std::string fullKey;

  BuildingType Type() const override { return buildingType; }
  bool IsUnlocked() const override;
  double Capacity() const override { return capacity; }
};
