// Cost of the animation step: 200 animators, each looping a clip that moves
// two child transforms along curves and raises two events a second, with a
// parameter-driven transition between two states. One iteration is one step.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/Engine.h"
#include "engine/EngineParts.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorSystem.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace {

// Times the animation system apart from the rest of the engine's frame. WalkClip supplies the
// motion, one controller shared by the workers switches between its two clips on a Bool parameter,
// and the Counter on each worker gives the raised events a receiver. Building the scene and one
// full engine step come before the timed loop, so their cost stays out of the figure.
struct Counter : eng::Component, eng::AnimationEventReceiver {
  long events = 0;
  void OnAnimationEvent(const eng::AnimationEvent&) override { ++events; }
};

// The curve paths are child names and must match the objects BM_Animators creates under each
// worker. A leg rises to 0.3 at half length and is back at 0 at the end, so its height does not
// jump when the clip loops; with length 2 the second event falls at 1 s.
std::shared_ptr<eng::AnimationClip> WalkClip(const char* name, float length) {
  auto clip = std::make_shared<eng::AnimationClip>(name);
  clip->loop = true;
  for (const char* part : {"LeftLeg", "RightLeg"}) {
    clip->SetCurve(part, "localPosition.y",
                   eng::AnimationCurve({{0, 0, 0, 0}, {length / 2, 0.3f, 0, 0}, {length, 0, 0, 0}}));
    clip->SetCurve(part, "localEulerAngles.x", eng::AnimationCurve::Linear(0, -20, length, 20));
  }
  eng::AnimationEvent step;
  step.functionName = "Step";
  clip->AddEvent(step);
  step.time = length / 2;
  clip->AddEvent(step);
  return clip;
}

void BM_Animators(benchmark::State& state) {
  eng::Engine engine;
  eng::Scene& scene = engine.Scenes().CreateScene("Bench", true);
  auto controller = std::make_shared<eng::AnimatorController>("Worker");
  // Starts at 1, so the IfNot transition out of Walking does not hold until SetBool clears the
  // parameter.
  controller->AddParameter("IsWalking", eng::AnimatorParameterType::Bool, 1);
  controller->AddState("Walking", WalkClip("walk", 1))
      .transitions.push_back({"Idle", {{eng::ConditionMode::IfNot, "IsWalking"}}});
  controller->AddState("Idle", WalkClip("idle", 2))
      .transitions.push_back({"Walking", {{eng::ConditionMode::If, "IsWalking"}}});
  std::vector<eng::Animator*> animators;
  for (int i = 0; i < 200; ++i) {
    eng::SceneObject& o = scene.CreateObject("Worker");
    scene.CreateObject("LeftLeg", &o.GetTransform());
    scene.CreateObject("RightLeg", &o.GetTransform());
    auto& a = o.AddComponent<eng::Animator>();
    a.controller = controller;
    o.AddComponent<Counter>();
    animators.push_back(&a);
  }
  scene.FinishBuild();
  engine.Step(1.0f / 60);
  eng::AnimatorSystem& system = engine.Parts().Animators();
  long step = 0;
  for (auto _ : state) {
    // A tenth of the workers stop or start walking each second.
    if (++step % 30 == 0)
      animators[static_cast<std::size_t>(step / 30) % animators.size()]->SetBool("IsWalking",
                                                                                 (step / 30) % 2 == 0);
    system.Step(1.0f / 60);
  }
  state.counters["animators"] = system.Count();
  state.SetLabel("time per step");
}
BENCHMARK(BM_Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
