#pragma once
// The royal house, where the two short chains end: the wood cutters deliver
// their planks at one point (one WOOD each) and the miners their ore at
// another (one MINES each). It never waits Locked for a tap at start, and
// its movers appear at the house itself.
#include "engine/core/Ref.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/roads/Waypoint.h"

class Royalhouse : public SpawnerBuilding {
 public:
  eng::Ref<Waypoint> _woodCutterWayPoint;
  eng::Ref<Waypoint> _minerWayPoint;

  Royalhouse() { buildingType = BuildingType::Royalhouse; }

  eng::Vec3 GetSpawnPosition() const override { return GetTransform().Position(); }
  Waypoint* GetWoodCutterWaypoint() const { return _woodCutterWayPoint.Get(); }
  Waypoint* GetMinerWayPoint() const { return _minerWayPoint.Get(); }
};
