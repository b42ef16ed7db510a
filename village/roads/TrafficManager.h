#pragma once
// Plans the movers' routes: a mover names where it starts and where it is
// going, and the traffic manager hands it the route over the village roads.
// Movers never plan routes themselves.
#include <memory>

#include "core/singleton/Singleton.h"
#include "village/roads/AStarPathfinder.h"

class Vehicle;
class Waypoint;

class TrafficManager : public Singleton<TrafficManager> {
 public:
  // Registers as the one traffic manager and makes its route search.
  void OnCreate() override;

  // Plans the route from start to end and hands it to the vehicle. A missing
  // argument is reported (each one, then that nothing was planned) with the
  // manager as context; a target that cannot be reached is reported with the
  // vehicle's object as context. Either way the vehicle keeps the route it had.
  void StartVehicleMovement(Waypoint* start, Waypoint* end, Vehicle* vehicle);

  // Null before the creation step.
  const AStarPathfinder* Pathfinder() const { return _pathfinder.get(); }

 private:
  std::unique_ptr<AStarPathfinder> _pathfinder;
};
