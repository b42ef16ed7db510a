#pragma once
// The base of every village mover: it follows the route of waypoints that the
// traffic manager planned for it.
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "village/roads/AStarPathfinder.h"
#include "village/roads/Waypoint.h"

class Vehicle : public eng::Component {
 public:
  // The current route: a copy of the one handed over.
  std::vector<eng::Ref<Waypoint>> path;
  // Index in path of the point being approached; the route's length once the
  // route is finished.
  int currentIndex = 0;
  // The last point of the current route; none for an empty route.
  eng::Ref<Waypoint> finalWaypoint;

  // Takes a copy of the route and starts it from its first point (its start
  // waypoint, so the mover first drives to where the route begins).
  void SetPath(const Route& route);
};
