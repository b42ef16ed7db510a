// Cost of one frame of the loop: 10,000 components (half with a per-frame
// step), 2,000 running tweens on their transforms and 500 routines waiting on
// timers. One benchmark iteration is one frame.
#include <benchmark/benchmark.h>

#include "engine/Engine.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/tween/TweenEngine.h"

namespace {

// Times whole calls of Engine::Step on one scene that mixes components with and without an update,
// tweens and timer routines. The objects are created first, FinishBuild follows, and the tweens
// are then attached to the root transforms. Neither the routines nor the tweens end by themselves,
// so the load stays steady however many iterations run.
struct Idle : eng::Component {
  int value = 0;
};

struct Stepper : eng::Component {
  float acc = 0;
  void OnUpdate() override { acc += 0.5f; }
};

struct Timer : eng::Component {
  int ticks = 0;
  eng::Routine Loop(double period) {
    for (;;) {
      co_await eng::WaitSeconds(period);
      ++ticks;
    }
  }
  // Periods lie between 0.25 and 1.125 s, so routines can wake in different frames; a remainder of
  // 3 gives 0.625 s.
  void OnStart() override { StartRoutine(Loop(0.25 + (CreationSequence() % 8) * 0.125)); }
};

void BM_FrameLoop(benchmark::State& state) {
  eng::Engine engine{eng::EngineConfig{}};
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  constexpr int kObjects = 2500;  // four components each
  for (int i = 0; i < kObjects; ++i) {
    eng::SceneObject& o = scene.CreateObject("O" + std::to_string(i));
    o.AddComponent<Stepper>();
    o.AddComponent<Stepper>();
    o.AddComponent<Idle>();
    if (i < 500) {
      o.AddComponent<Timer>();
    } else {
      o.AddComponent<Idle>();
    }
  }
  scene.FinishBuild();
  auto roots = scene.RootObjects();
  for (int i = 0; i < 2000; ++i) {
    eng::Transform& t = roots[static_cast<std::size_t>(i)]->GetTransform();
    // The lambdas refer to the transform itself, not to the loop's local name, so they stay valid
    // as long as the object lives.
    engine.Tweens()
        .To<eng::Vec3>([&t] { return t.LocalPosition(); }, [&t](eng::Vec3 v) { t.SetLocalPosition(v); },
                       eng::Vec3{1, 2, 3}, 1.0f + static_cast<float>(i % 5))
        .SetTarget(t)
        .SetLoops(-1, eng::LoopType::Yoyo);
  }
  engine.Step(1.0f / 60);  // creation and start steps
  for (auto _ : state) engine.Step(1.0f / 60);
  // A literal, 2500 objects times 4, to be changed together with kObjects.
  state.counters["components"] = 10000;
  state.counters["tweens"] = engine.Tweens().ActiveCount();
  state.counters["routines"] = static_cast<double>(engine.Routines().Count());
  state.SetLabel("time per frame");
}
BENCHMARK(BM_FrameLoop)->Unit(benchmark::kMicrosecond);

}  // namespace
