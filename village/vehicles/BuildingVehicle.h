#pragma once
// A mover that a building keeps in its spawn queue and releases: the
// building hands it its own road node as the start of the next leg.
#include <functional>
#include "village/buildings/IBuildingMover.h"

#include "village/vehicles/Vehicle.h"

class BuildingVehicle : public Vehicle, public IBuildingMover {
 public:
  using Vehicle::SetDestination;
  const eng::Component* CurrentWaypoint() const override { return currentWaypoint.Get(); }
  void SetDestination(eng::Component& waypoint) override {
    SetDestination(dynamic_cast<Waypoint*>(&waypoint));
  }

 protected:
  // Money for the player's first land, truncated, shown over the mover `height` units up.
  void PayAndShow(double amount, float height) const;
  // Calls `fn` once after `seconds` of scaled engine time, unless the mover is gone by then.
  void RetryAfter(float seconds, std::function<void()> fn);
};
