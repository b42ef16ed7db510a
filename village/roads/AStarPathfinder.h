#pragma once
// The route search of the village roads: A* over the directed road graph,
// with the straight-line distance between two waypoints as both the cost of a
// road and the estimate to the goal. It keeps nothing between searches: each
// search builds its own open list and its own record of every waypoint it
// reached (cost so far, estimate, predecessor, whether it is closed).
//
// The open list is an ordered list scanned in full for the lowest estimate;
// among equal estimates the node nearer the front wins, a node joins at the
// end and a node whose cost improves keeps its place. That order decides
// between routes of equal length, so a faster list must keep it.
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/math/Vec3.h"

class Waypoint;

using Route = std::vector<Waypoint*>;

class AStarPathfinder {
 public:
  // What one search knows of a waypoint it reached.
  struct Visit {
    float g = 0;  // cost of the best way found so far
    float f = 0;  // g + the estimate to the goal
    Waypoint* cameFrom = nullptr;
    bool closed = false;
    bool open = false;
    eng::Vec3 position;
  };
  using Visits = std::unordered_map<const Waypoint*, Visit>;

  // The route from start to end, both included; none when end cannot be
  // reached along the roads' directions (or either is missing).
  std::optional<Route> FindPath(Waypoint* start, Waypoint* end) const;

  // The straight-line distance between the two waypoints' world positions, in
  // single precision: the square root of dx² + dy² + dz².
  static float Heuristic(const Waypoint& a, const Waypoint& b);
  // The first node of the open list with the lowest estimate.
  static Waypoint* GetLowestFScoreNode(const std::vector<Waypoint*>& openList, const Visits& visits);
  // The route ending at `current`, walked back through the predecessors.
  static Route ReconstructPath(const Visits& visits, Waypoint* current);
};
