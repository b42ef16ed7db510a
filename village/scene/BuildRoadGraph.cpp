/*
 * Turns the road file's data into scene objects in two passes. The first creates the waypoints of
 * both groups and files them by name in one shared map; the second joins them through that map, so
 * a road may lead from one group into the other. The finished graph drops the map and looks names
 * up by walking the children of the two group objects.
 */
#include "village/scene/BuildRoadGraph.h"

#include <fmt/format.h>

#include <map>
#include <string>

#include "engine/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/Transform.h"
#include "engine/storage/Paths.h"
#include "village/roads/RoadGraphData.h"

namespace {

using ByName = std::map<std::string, Waypoint*, std::less<>>;

eng::SceneObject& PlaceGroup(eng::Scene& scene, const RoadGraphData::Group& group, ByName& byName) {
  eng::SceneObject& parent = scene.CreateObject(group.parent);
  for (const RoadGraphData::Point& point : group.waypoints) {
    eng::SceneObject& node = scene.CreateObject(point.name, &parent.GetTransform());
    node.GetTransform().SetPosition(point.at);
    // emplace keeps the first entry when a name comes twice.
    byName.emplace(point.name, &node.AddComponent<Waypoint>());
  }
  return parent;
}

// Needs a map that already holds the group's own points and the targets they name, so it runs
// after both groups are placed. Links are appended in the order of `to`.
void JoinRoads(const RoadGraphData::Group& group, const ByName& byName) {
  for (const RoadGraphData::Point& point : group.waypoints) {
    Waypoint* from = byName.find(point.name)->second;
    for (const std::string& target : point.to)
      from->connectedWaypoints.emplace_back(byName.find(target)->second);
  }
}

}  // namespace

// The roads are searched before the stone-cutting group, so a name held by both gives the waypoint
// of the roads.
Waypoint* RoadGraph::Find(std::string_view name) const {
  for (const eng::SceneObject* parent : {&roads, &stoneCutting})
    for (Waypoint* waypoint : parent->GetComponentsInChildren<Waypoint>(true))
      if (waypoint->Name() == name) return waypoint;
  return nullptr;
}

Waypoint* RoadGraph::FindNamedIn(std::string_view name, std::string_view file) const {
  Waypoint* point = Find(name);
  if (!point)
    eng::Log::Error(
        fmt::format("{}: it names the waypoint \"{}\", which the road graph does not hold", file, name));
  return point;
}

RoadGraph BuildRoadGraph(eng::Scene& scene, const std::filesystem::path& file) {
  const RoadGraphData data = RoadGraphData::Load(
      file.empty() ? eng::Engine::Current().Paths().contentDir / "village" / "RoadGraph.json" : file);
  ByName byName;
  eng::SceneObject& roads = PlaceGroup(scene, data.roads, byName);
  eng::SceneObject& stoneCutting = PlaceGroup(scene, data.stoneCutting, byName);
  JoinRoads(data.roads, byName);
  JoinRoads(data.stoneCutting, byName);

  auto& waypoints = scene.CreateObject("WaypointManager").AddComponent<WaypointManager>();
  waypoints.MapParent = &roads;
  waypoints.StoneCuttingParent = &stoneCutting;
  auto& traffic = scene.CreateObject("TrafficManager").AddComponent<TrafficManager>();
  return RoadGraph{roads, stoneCutting, waypoints, traffic};
}
