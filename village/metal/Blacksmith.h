#pragma once
// The blacksmith hires the miners, who wait in its spawn queue. On each
// vehicle release it sends the next miner to a ready mine drawn uniformly
// among its mines (none ready: the miners stay queued); the miners process
// the ore at its processing point, which pays its boosted Earning. It is
// never a rubble target of the carts.
#include <vector>

#include "engine/core/Ref.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/roads/Waypoint.h"

class Mine;

class Blacksmith : public SpawnerBuilding {
 public:
  std::vector<eng::Ref<Mine>> _mines;
  eng::Ref<Waypoint> _minerExitWayPoint;
  eng::Ref<Waypoint> _minerProcessingWayPoint;

  Blacksmith() { buildingType = BuildingType::Blacksmith; }

  void MoveVehicle() override;
  bool IsCollectable() const override { return false; }
  Mine* _GetOneReadyMine() const;
  Waypoint* GetMinerExitWayPoint() const { return _minerExitWayPoint.Get(); }
  Waypoint* GetMinerProcessingWayPoint() const { return _minerProcessingWayPoint.Get(); }
};
