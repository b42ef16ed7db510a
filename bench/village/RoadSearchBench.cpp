// Cost of one route search: across the shipped village roads between the two
// named points farthest apart by road, and corner to corner over a 200-node
// grid of two-way roads.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "village/roads/AStarPathfinder.h"
#include "village/roads/Waypoint.h"
#include "village/scene/BuildRoadGraph.h"

namespace {

// Adds up the heuristic between neighbouring stops. Starting at index 1 gives an empty or one-stop
// route length 0, with no subtraction from an unsigned size.
float Length(const Route& route) {
  float length = 0;
  for (std::size_t i = 1; i < route.size(); ++i)
    length += AStarPathfinder::Heuristic(*route[i - 1], *route[i]);
  return length;
}

void BM_RouteAcrossTheVillage(benchmark::State& state) {
  eng::Engine engine;
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  RoadGraph graph = BuildRoadGraph(
      scene, std::filesystem::path(KINGDOM_SOURCE_DIR) / "content" / "village" / "RoadGraph.json");
  scene.FinishBuild();
  engine.Step(1.0f / 60);
  std::vector<Waypoint*> all = graph.roads.GetComponentsInChildren<Waypoint>();
  // The stone cutting branch is a separate root in the graph, so its waypoints must be added for
  // the search to consider them as end points.
  for (Waypoint* w : graph.stoneCutting.GetComponentsInChildren<Waypoint>()) all.push_back(w);
  const AStarPathfinder search;
  Waypoint* from = nullptr;
  Waypoint* to = nullptr;
  // Below zero, so even a route of length 0 is accepted and from and to are set by the first route
  // found.
  float longest = -1;
  // Tries every ordered pair, because a route from a to b need not match the one from b to a. This
  // runs before the timed loop and does not count in the result.
  for (Waypoint* a : all) {
    for (Waypoint* b : all) {
      const auto route = search.FindPath(a, b);
      if (route && Length(*route) > longest) {
        longest = Length(*route);
        from = a;
        to = b;
      }
    }
  }
  std::size_t stops = 0;
  for (auto _ : state) {
    auto route = search.FindPath(from, to);
    // A search without a route leaves 0 here, which tells a failed run from a fast one.
    stops = route ? route->size() : 0;
    benchmark::DoNotOptimize(route);
  }
  state.counters["waypoints"] = static_cast<double>(all.size());
  state.counters["stops"] = static_cast<double>(stops);
  state.counters["length"] = longest;
  state.SetLabel(from->Name() + " to " + to->Name());
}
BENCHMARK(BM_RouteAcrossTheVillage)->Unit(benchmark::kMicrosecond);

void BM_RouteAcrossA200NodeGrid(benchmark::State& state) {
  constexpr int kColumns = 20, kRows = 10;
  eng::Engine engine;
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  eng::SceneObject& parent = scene.CreateObject("Grid");
  std::vector<Waypoint*> grid;
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      eng::SceneObject& o =
          scene.CreateObject("Node" + std::to_string(r * kColumns + c), &parent.GetTransform());
      o.GetTransform().SetPosition({c * 10.0f, 0, r * 10.0f});
      grid.push_back(&o.AddComponent<Waypoint>());
    }
  }
  // Nodes were pushed row by row, so row 9, column 19 is index 9 * 20 + 19 = 199, the last one.
  const auto at = [&](int r, int c) { return grid[static_cast<std::size_t>(r * kColumns + c)]; };
  for (int r = 0; r < kRows; ++r) {
    for (int c = 0; c < kColumns; ++c) {
      // Each node links only to its right and lower neighbours, in both directions, so no pair is
      // linked twice. Without the bound check, node 19 at the end of row 0 would be joined to node
      // 20, the start of row 1.
      if (c + 1 < kColumns) {
        at(r, c)->connectedWaypoints.emplace_back(at(r, c + 1));
        at(r, c + 1)->connectedWaypoints.emplace_back(at(r, c));
      }
      if (r + 1 < kRows) {
        at(r, c)->connectedWaypoints.emplace_back(at(r + 1, c));
        at(r + 1, c)->connectedWaypoints.emplace_back(at(r, c));
      }
    }
  }
  scene.FinishBuild();
  engine.Step(1.0f / 60);
  const AStarPathfinder search;
  std::size_t stops = 0;
  for (auto _ : state) {
    // Opposite corners are 19 columns and 9 rows apart, so the route needs at least 28 links.
    auto route = search.FindPath(at(0, 0), at(kRows - 1, kColumns - 1));
    stops = route ? route->size() : 0;
    benchmark::DoNotOptimize(route);
  }
  state.counters["stops"] = static_cast<double>(stops);
}
BENCHMARK(BM_RouteAcrossA200NodeGrid)->Unit(benchmark::kMicrosecond);

}  // namespace
