#pragma once
// The carriage depot of the rubble carts: always open (unlocked at every
// start), it releases its carts one by one every 5 s, and its look grows
// with every ten carts hired.
#include "village/buildings/SpawnerBuilding.h"

class Carriage : public SpawnerBuilding {
 public:
  static constexpr int kHiresPerLook = 10;

  Carriage() { buildingType = BuildingType::Carriage; }

  void OnEnable() override;
  void OnDisable() override;
  void _OnHireUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type, int level);
};
