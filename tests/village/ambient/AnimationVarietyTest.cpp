// The two animation helpers: a random playback speed from its clip's event,
// and the stone cutter's puff of dust when his clip strikes.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

#include "engine/animation/AnimationClip.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "village/ambient/RandomSpeedAnimation.h"
#include "village/ambient/StoneCuttingWorkerAnimationController.h"

namespace {

// An animator playing a looping clip of 1 s that calls `function` at its start.
eng::Animator& Animated(eng::Scene& scene, const char* name, const char* function) {
  // The clip's event finds its receiver by function name on the animator's own object, so a test
  // adds the component under test to the returned animator's owner.
  eng::SceneObject& o = scene.CreateObject(name);
  auto clip = std::make_shared<eng::AnimationClip>("Loop");
  clip->loop = true;
  clip->SetLength(1);
  eng::AnimationEvent e;
  e.functionName = function;
  clip->AddEvent(e);
  auto controller = std::make_shared<eng::AnimatorController>(name);
  controller->AddState("Loop", clip);
  auto& animator = o.AddComponent<eng::Animator>();
  animator.controller = controller;
  return animator;
}

TEST(AnimationVariety, ARandomSpeedLiesFromPointNineToOnePointOne) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  eng::Animator& animator = Animated(scene, "Figure", "SetRandomAnimationSpeed");
  auto& speed = animator.Owner().AddComponent<RandomSpeedAnimation>();
  // A second component without an animator beside it, for the warning checked at the end.
  auto& lonely = scene.CreateObject("NoAnimator").AddComponent<RandomSpeedAnimation>();
  w.Frames(1);
  w.Seconds(0.1);
  ASSERT_FALSE(animator.Calls("SetSpeed").empty()) << "the clip's event sets it";

  // Both starting values lie outside the allowed range, so the first draw replaces them.
  float low = 2, high = 0;
  // The last 0.001 at either end is a 200th of the range. If the draws are even, 2000 of them miss
  // one end about 4 times in 100000 runs, so the checks on both ends hold in practice.
  for (int i = 0; i < 2000; ++i) {
    speed.SetRandomAnimationSpeed();
    low = std::min(low, animator.Speed());
    high = std::max(high, animator.Speed());
  }
  EXPECT_GE(low, 0.9f);
  EXPECT_LE(high, 1.1f);
  EXPECT_LT(low, 0.901f);
  EXPECT_GT(high, 1.099f);
  lonely.SetRandomAnimationSpeed();
  // A count of one shows that the direct call warns and that the frames before it did not.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning, "RandomSpeedAnimation: Animator component not found."), 1);
}

TEST(AnimationVariety, TheStoneCuttersStrikePuffsItsDust) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene("GameScene");
  eng::Animator& animator = Animated(scene, "StoneCutter", "AnimationEvent");
  auto& poof = scene.CreateObject("Poof").AddComponent<eng::ParticleSystem>();
  // Without play on awake, each Play in the log comes from a strike.
  poof.playOnAwake = false;
  animator.Owner().AddComponent<StoneCuttingWorkerAnimationController>()._poofParticle = &poof;
  w.Frames(1);
  // The 1 s clip strikes at 0 s and again at 1 s; the third strike would come at 2 s.
  w.Seconds(1.5);
  EXPECT_EQ(poof.Calls("Play").size(), 2u) << "at each strike of the looping clip";
  auto& without = scene.CreateObject("Nothing").AddComponent<StoneCuttingWorkerAnimationController>();
  // With no particle system assigned, the strike passes without an error.
  without.AnimationEvent();
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error), 0);
}

}  // namespace
