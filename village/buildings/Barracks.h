#pragma once
// The barracks train soldiers: every earning cycle adds one SOLDIER and pays
// nothing. A cycle lasts the row's earningTimer (10 s without a row) over the
// Speed, on village time; a Speed of 0 or less leaves the length as it was.
// The look advances at the Speed milestones. The barracks never wait Locked
// for a tap at start.
#include "village/buildings/MilestoneLookBuilding.h"
#include "village/buildings/SpawnerBuilding.h"

class Barracks : public MilestoneLookBuilding<SpawnerBuilding, BuildingUpgradeType::Speed> {
 public:
  static constexpr float kDefaultProductionTime = 10;

  float _baseProductionTime = kDefaultProductionTime;

  Barracks() { buildingType = BuildingType::Barracks; }

  void SetTimer() override;
  void SetCycleEarning() override;
  void SetSpeedWithCycleTimer() override;
};
