/*
 * Searches the directed waypoint graph for a shortest route. FindPath takes the open node with the
 * lowest f, closes it and tries its outgoing roads; ReconstructPath then turns the predecessor
 * links into the route. Closed nodes are not reopened, which works because road cost and estimate
 * are both straight-line distances.
 */
#include "village/roads/AStarPathfinder.h"

#include <algorithm>
#include <cmath>

#include "village/roads/Waypoint.h"

namespace {

float Distance(eng::Vec3 a, eng::Vec3 b) {
  const float dx = a.x - b.x;
  const float dy = a.y - b.y;
  const float dz = a.z - b.z;
  return std::sqrt(dx * dx + dy * dy + dz * dz);
}

}  // namespace

float AStarPathfinder::Heuristic(const Waypoint& a, const Waypoint& b) {
  return Distance(a.Position(), b.Position());
}

Waypoint* AStarPathfinder::GetLowestFScoreNode(const std::vector<Waypoint*>& openList, const Visits& visits) {
  Waypoint* best = nullptr;
  float bestScore = 0;
  for (Waypoint* node : openList) {
    const float score = visits.at(node).f;
    // The strict comparison keeps the first of equal scores: with 5, 3, 3 the second node is
    // returned.
    if (!best || score < bestScore) {
      best = node;
      bestScore = score;
    }
  }
  return best;
}

Route AStarPathfinder::ReconstructPath(const Visits& visits, Waypoint* current) {
  Route route{current};
  // The start is closed before its roads are tried, so it never gets a predecessor and ends this
  // walk.
  for (auto it = visits.find(current); it != visits.end() && it->second.cameFrom;
       it = visits.find(route.back()))
    route.push_back(it->second.cameFrom);
  std::reverse(route.begin(), route.end());
  return route;
}

std::optional<Route> AStarPathfinder::FindPath(Waypoint* start, Waypoint* end) const {
  if (!start || !end) return std::nullopt;
  const eng::Vec3 goal = end->Position();
  Visits visits;
  visits.reserve(64);
  Visit& first = visits[start];
  first.position = start->Position();
  first.f = Distance(first.position, goal);
  first.open = true;
  std::vector<Waypoint*> openList{start};

  while (!openList.empty()) {
    Waypoint* current = GetLowestFScoreNode(openList, visits);
    // The end counts only when taken out, not when first seen, as a cheaper way to it may still
    // turn up.
    if (current == end) return ReconstructPath(visits, current);
    openList.erase(std::find(openList.begin(), openList.end(), current));
    Visit& here = visits.at(current);
    here.open = false;
    here.closed = true;
    // Copies: the record may move when the map grows.
    const eng::Vec3 at = here.position;
    const float cost = here.g;

    for (const eng::Ref<Waypoint>& road : current->GetConnectedWaypoints()) {
      Waypoint* neighbour = road.Get();
      if (!neighbour) continue;
      auto [it, isNew] = visits.try_emplace(neighbour);
      Visit& next = it->second;
      if (next.closed) continue;
      if (isNew) next.position = neighbour->Position();
      // A neighbour known at g 10 and now reached at 7 takes the new predecessor, g and f, but is
      // not pushed a second time.
      const float tentative = cost + Distance(at, next.position);
      // An equal cost keeps the earlier predecessor.
      if (!isNew && !(tentative < next.g)) continue;
      next.cameFrom = current;
      next.g = tentative;
      next.f = tentative + Distance(next.position, goal);
      if (!next.open) {
        next.open = true;
        openList.push_back(neighbour);
      }
    }
  }
  return std::nullopt;
}
