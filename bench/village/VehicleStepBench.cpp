// Cost of one frame of the village's movers: 60 movers built like the order
// carts driving routes between the waypoints of the shipped road graph
// (movement, turning, the forward traffic ray each) and the physics step
// with their contact pass, as one engine frame.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <vector>

#include "core/time/TimeManager.h"
#include "engine/Engine.h"
#include "engine/EngineParts.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/random/Pcg32.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"
#include "village/scene/BuildRoadGraph.h"
#include "village/vehicles/OrderCartTemplate.h"

namespace {

void BM_SixtyMoversOnTheVillageRoads(benchmark::State& state) {
  constexpr int kMovers = 60;
  const std::filesystem::path content = std::filesystem::path(KINGDOM_SOURCE_DIR) / "content" / "village";
  eng::Engine engine;
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  RoadGraph graph = BuildRoadGraph(scene, content / "RoadGraph.json");
  OrderCartTemplate cart = OrderCartTemplate::Load(content / "OrderCart.json");
  scene.CreateObject("TimeManager").AddComponent<TimeManager>();  // the village speed
  eng::SceneObject& village = scene.CreateObject("Village");
  std::vector<Vehicle*> movers;
  for (int i = 0; i < kMovers; ++i) {
    // Plain movers made like the order carts (no trade post to queue at):
    // the cart's own mover goes, so that each object drives and looks ahead once.
    OrderCart& built = cart.Build(scene, &village.GetTransform(), {});
    eng::SceneObject& o = built.Owner();
    eng::Destroy(built);
    o.SetName("Mover");
    movers.push_back(&o.AddComponent<Vehicle>());
  }
  scene.FinishBuild();
  engine.Step(1.0f / 60);

  std::vector<Waypoint*> points = graph.roads.GetComponentsInChildren<Waypoint>();
  eng::Pcg32 rng(11);
  const auto pick = [&] { return points[rng.NextUInt() % points.size()]; };
  const auto send = [&](Vehicle& v, Waypoint* from) { graph.traffic.StartVehicleMovement(from, pick(), &v); };
  for (Vehicle* v : movers) {
    Waypoint* from = pick();
    v->GetTransform().SetPosition(from->Position());
    send(*v, from);
  }
  for (int i = 0; i < 120; ++i) engine.Step(1.0f / 60);  // spread out along the roads
  // Argument 1: every mover held (no movement, turning or ray), which leaves
  // the engine's frame and the physics step with the contact pass.
  const bool held = state.range(0) == 1;
  for (Vehicle* v : movers) v->SetForceStop(held);

  long legs = 0;
  for (auto _ : state) {
    engine.Step(1.0f / 60);
    // A mover at the end of its leg sets out on the next one (a route
    // search now and then, as in the game).
    for (Vehicle* v : movers) {
      if (v->currentIndex < static_cast<int>(v->path.size())) continue;
      send(*v, v->finalWaypoint.Get());
      ++legs;
    }
  }
  int stopped = 0;
  for (Vehicle* v : movers) stopped += v->isStopped;
  state.counters["movers"] = kMovers;
  state.counters["colliders"] = engine.Parts().Physics().ColliderCount();
  state.counters["vehicles"] = static_cast<double>(eng::FindObjectsOfType<Vehicle>().size());
  state.counters["stopped at end"] = stopped;
  state.counters["new legs"] = static_cast<double>(legs);
  state.SetLabel(held ? "time per frame, movers held" : "time per frame");
}
BENCHMARK(BM_SixtyMoversOnTheVillageRoads)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
