// Cost of the physics: one ray against 2,000 colliders, and one physics step
// with static colliders (a fifth of them triggers) and kinematic movers that
// drive through them, against a baseline that checks every pair once; and
// whole engine frames of a village (300 still colliders, 100 kinematic movers
// of which a part walks each frame) and of a court with still colliders only,
// with the allocations of a frame.
#include <benchmark/benchmark.h>

#include <cmath>
#include <vector>

#include "bench/AllocationCount.h"
#include "engine/Engine.h"
#include "engine/EngineParts.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/random/Pcg32.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

using eng::Vec3;

float Unit(eng::Pcg32& rng) {
  return static_cast<float>(rng.NextUInt() >> 8) / 16777216.0f;
}

// Static boxes on a grid over 200 x 200 units, every fifth a trigger.
void PlaceStatics(eng::Scene& scene, int count) {
  const int side = static_cast<int>(std::ceil(std::sqrt(static_cast<double>(count))));
  const float pitch = 200.0f / static_cast<float>(side);
  for (int i = 0; i < count; ++i) {
    eng::SceneObject& o = scene.CreateObject("Static");
    o.GetTransform().SetPosition({(i % side) * pitch, 0, (i / side) * pitch});
    auto& box = o.AddComponent<eng::BoxCollider>();
    box.size = {pitch * 0.6f, 2, pitch * 0.6f};
    box.SetIsTrigger(i % 5 == 0);
  }
}

struct Movers {
  std::vector<eng::Rigidbody*> bodies;
  std::vector<Vec3> centres;
  void Place(eng::Scene& scene, int count) {
    eng::Pcg32 rng(7);
    for (int i = 0; i < count; ++i) {
      eng::SceneObject& o = scene.CreateObject("Mover");
      o.SetTag("Traffic");
      o.AddComponent<eng::SphereCollider>().radius = 1;
      auto& body = o.AddComponent<eng::Rigidbody>();
      body.SetKinematic(true);
      bodies.push_back(&body);
      centres.push_back({Unit(rng) * 200, 0, Unit(rng) * 200});
    }
  }
  // Each mover drives round its own circle.
  void Move(long step) {
    for (std::size_t i = 0; i < bodies.size(); ++i) {
      const float a = static_cast<float>(step) * 0.02f + static_cast<float>(i);
      bodies[i]->MovePosition(centres[i] + Vec3{std::cos(a) * 8, 0, std::sin(a) * 8});
    }
  }
};

void BM_RaycastAmong2000Colliders(benchmark::State& state) {
  eng::Engine engine;
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  PlaceStatics(scene, 2000);
  scene.FinishBuild();
  engine.Step(1.0f / 60);
  eng::PhysicsWorld& world = engine.Parts().Physics();
  eng::Pcg32 rng(3);
  int hits = 0;
  for (auto _ : state) {
    const eng::Ray ray({Unit(rng) * 200, 50, Unit(rng) * 200}, {Unit(rng) - 0.5f, -1, 0.3f});
    hits += world.Raycast(ray, 500, eng::LayerMask::Everything(), true).has_value();
  }
  state.counters["colliders"] = world.ColliderCount();
  state.counters["hit rate"] = static_cast<double>(hits) / static_cast<double>(state.iterations());
  state.SetLabel("time per ray");
}
BENCHMARK(BM_RaycastAmong2000Colliders)->Unit(benchmark::kMicrosecond);

// Static colliders: the argument; kinematic movers: 100 (a fifth of the statics below 500).
struct Traffic {
  eng::Engine engine;
  Movers m;
  int movers;
  explicit Traffic(int statics) : movers(std::min(100, statics / 5)) {
    eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
    PlaceStatics(scene, statics);
    m.Place(scene, movers);
    scene.FinishBuild();
    engine.Step(1.0f / 60);
  }
};

void BM_PhysicsStep(benchmark::State& state) {
  Traffic t(static_cast<int>(state.range(0)));
  Movers& m = t.m;
  const int movers = t.movers;
  eng::PhysicsWorld& world = t.engine.Parts().Physics();
  long step = 0;
  long pairs = 0;
  for (auto _ : state) {
    m.Move(++step);
    world.Step(0.02f);
    pairs += world.PairCount();
  }
  state.counters["colliders"] = world.ColliderCount();
  state.counters["movers"] = movers;
  state.counters["pairs"] = static_cast<double>(pairs) / static_cast<double>(state.iterations());
  state.SetLabel("time per step");
}
BENCHMARK(BM_PhysicsStep)->Arg(100)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Unit(benchmark::kMicrosecond);

// The baseline the step is measured against: every pair with a mover tested once by its boxes.
void BM_EveryPairOnce(benchmark::State& state) {
  Traffic t(static_cast<int>(state.range(0)));
  Movers& m = t.m;
  std::vector<eng::Collider*> all = eng::FindObjectsOfType<eng::Collider>();
  long step = 0;
  long touching = 0;
  for (auto _ : state) {
    m.Move(++step);
    t.engine.Parts().Physics().Step(0.0f);  // moves the movers, as the step does
    std::vector<eng::Bounds> boxes;
    boxes.reserve(all.size());
    for (eng::Collider* c : all) boxes.push_back(c->GetBounds());
    for (std::size_t i = 0; i < all.size(); ++i)
      for (std::size_t j = i + 1; j < all.size(); ++j)
        if ((all[i]->AttachedRigidbody() || all[j]->AttachedRigidbody()) && boxes[i].Intersects(boxes[j]))
          ++touching;
  }
  benchmark::DoNotOptimize(touching);
  state.counters["colliders"] = static_cast<double>(all.size());
  state.SetLabel("time per step, boxes only");
}
BENCHMARK(BM_EveryPairOnce)
    ->Arg(100)
    ->Arg(250)
    ->Arg(500)
    ->Arg(1000)
    ->Arg(2000)
    ->Unit(benchmark::kMicrosecond);

// The movers of a village: all of them stand or walk among still colliders;
// the argument is the share in hundredths that walks in a frame (each mover
// walks a few frames in a row, then stands).
void BM_VillageFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  PlaceStatics(scene, 300);
  Movers m;
  m.Place(scene, 100);
  scene.FinishBuild();
  for (std::size_t i = 0; i < m.bodies.size(); ++i) m.bodies[i]->GetTransform().SetPosition(m.centres[i]);
  engine.Step(1.0f / 60);
  const long walking = state.range(0);
  long frame = 0;
  long allocations = 0;
  for (auto _ : state) {
    ++frame;
    for (std::size_t i = 0; i < m.bodies.size(); ++i) {
      if ((static_cast<long>(i) + frame / 20) % 100 >= walking) continue;
      const float a = static_cast<float>(frame) * 0.02f + static_cast<float>(i);
      m.bodies[i]->MovePosition(m.centres[i] + Vec3{std::cos(a) * 8, 0, std::sin(a) * 8});
    }
    const long before = bench::Allocations();
    engine.Step(1.0f / 60);
    allocations += bench::Allocations() - before;
  }
  eng::PhysicsWorld& world = engine.Parts().Physics();
  state.counters["colliders"] = world.ColliderCount();
  state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.SetLabel("time per frame");
}
BENCHMARK(BM_VillageFrame)->Arg(0)->Arg(10)->Arg(100)->Unit(benchmark::kMicrosecond);

// A court: still colliders only (the members on the tree), nothing to pair.
void BM_StillCourtFrame(benchmark::State& state) {
  eng::Engine engine;
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  PlaceStatics(scene, 125);
  scene.FinishBuild();
  engine.Step(1.0f / 60);
  long allocations = 0;
  for (auto _ : state) {
    const long before = bench::Allocations();
    engine.Step(1.0f / 60);
    allocations += bench::Allocations() - before;
  }
  state.counters["colliders"] = engine.Parts().Physics().ColliderCount();
  state.counters["allocations"] = static_cast<double>(allocations) / static_cast<double>(state.iterations());
  state.SetLabel("time per frame");
}
BENCHMARK(BM_StillCourtFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
