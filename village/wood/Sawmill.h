#pragma once
// The sawmill: the wood cutters arrive at its entrance, queue, saw their log
// into planks (each earns the sawmill's boosted Earning, read at that
// moment) and leave by its exit. Its look advances at its Earning
// milestones; it waits Locked until the unlock machine moves it.
#include "engine/core/Ref.h"
#include "village/buildings/MilestoneLookBuilding.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/roads/Waypoint.h"

class Sawmill : public MilestoneLookBuilding<UpgradeableBuilding, BuildingUpgradeType::Earning> {
 public:
  eng::Ref<Waypoint> _entranceWayPoint;
  eng::Ref<Waypoint> _exitWayPoint;

  Sawmill() { buildingType = BuildingType::Sawmill; }

  Waypoint* GetEntranceWayPoint() const { return _entranceWayPoint.Get(); }
  Waypoint* GetExitWayPoint() const { return _exitWayPoint.Get(); }
};
