#pragma once
// Lays out the village's road graph in a game scene from the designers' file
// (empty: <contentDir>/village/RoadGraph.json): a root object per waypoint
// group ("VillageRoads", the roads, and "StoneCuttingRoads", the stone-cutting
// yard's) holding one object per waypoint, named as in the file and placed at
// its position, with its roads in the file's order; then "WaypointManager",
// which lists the two groups, and "TrafficManager", which plans the movers'
// routes over them.
#include <filesystem>
#include <string_view>

#include "engine/scene/Scene.h"
#include "village/roads/TrafficManager.h"
#include "village/roads/WaypointManager.h"

struct RoadGraph {
  eng::SceneObject& roads;
  eng::SceneObject& stoneCutting;
  WaypointManager& waypoints;
  TrafficManager& traffic;

  // The waypoint of that name in either group; null when there is none.
  Waypoint* Find(std::string_view name) const;
  // The same; when there is none, a content error says that the file names
  // a waypoint the graph does not hold.
  Waypoint* FindNamedIn(std::string_view name, std::string_view file) const;
};

RoadGraph BuildRoadGraph(eng::Scene& scene, const std::filesystem::path& file = {});
