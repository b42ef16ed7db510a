#pragma once
// A worker or cart as the buildings release it: the road node it stands on
// and the order to drive to a node. The movers and the road graph implement
// it (the waypoints are components of the road's objects).
#include "engine/scene/Component.h"

class IBuildingMover {
 public:
  virtual ~IBuildingMover() = default;
  // The road node the mover stands on or last left; null when none.
  virtual const eng::Component* CurrentWaypoint() const = 0;
  virtual void SetDestination(eng::Component& waypoint) = 0;
};
