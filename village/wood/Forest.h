#pragma once
// The village's forest: the trees that can be cut (each grown tree joins at
// its start) and the two road points where the wood cutters enter and leave.
// The town hall asks it for a grown tree no cutter is on its way to.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "village/roads/Waypoint.h"

class Wood;

class Forest : public eng::Component {
 public:
  eng::Ref<Waypoint> _entranceWayPoint;
  eng::Ref<Waypoint> _exitWayPoint;
  std::vector<eng::Ref<Wood>> _woods;
  std::vector<Wood*> _tempWoodList;

  // A grown tree that no cutter has taken, drawn uniformly; null when none is.
  Wood* GetHarvestableWood();
  // Adds the tree unless it is already listed.
  void AddWood(Wood& wood);
  Waypoint* GetEntranceWayPoint() const { return _entranceWayPoint.Get(); }
  Waypoint* GetExitWayPoint() const { return _exitWayPoint.Get(); }
};
