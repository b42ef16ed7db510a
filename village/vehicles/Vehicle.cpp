#include "village/vehicles/Vehicle.h"

void Vehicle::SetPath(const Route& route) {
  path.assign(route.begin(), route.end());
  finalWaypoint = route.empty() ? nullptr : route.back();
  currentIndex = 0;
}
