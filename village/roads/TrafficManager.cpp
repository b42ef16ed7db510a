/*
 * Checks a movement request, has the route searched and passes the result to the vehicle. The
 * vehicle is touched only when a route was found.
 */
#include "village/roads/TrafficManager.h"

#include "engine/log/Log.h"
#include "engine/scene/SceneObject.h"
#include "village/roads/Waypoint.h"
#include "village/vehicles/Vehicle.h"

void TrafficManager::OnCreate() {
  Singleton<TrafficManager>::OnCreate();
  // A duplicate manager gets no route search of its own here.
  if (IsDuplicate()) return;
  _pathfinder = std::make_unique<AStarPathfinder>();
}

void TrafficManager::StartVehicleMovement(Waypoint* start, Waypoint* end, Vehicle* vehicle) {
  if (!start || !end || !vehicle) {
    if (!start) eng::Log::Error("TrafficManager: Start waypoint is null.", this);
    if (!end) eng::Log::Error("TrafficManager: End waypoint is null.", this);
    if (!vehicle) eng::Log::Error("TrafficManager: Vehicle is null.", this);
    eng::Log::Error("TrafficManager: Cannot start movement with null parameters.", this);
    return;
  }
  // Covers a call that comes before the creation step has made the search.
  if (!_pathfinder) _pathfinder = std::make_unique<AStarPathfinder>();
  // Equal start and end also succeed, with a route of that one waypoint.
  if (auto route = _pathfinder->FindPath(start, end)) {
    vehicle->SetPath(*route);
    return;
  }
  eng::Log::Error("Path not found between '" + start->Name() + "' and '" + end->Name() + "'.",
                  &vehicle->Owner());
}
