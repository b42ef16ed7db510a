/*
 * Runs particle systems in a test world and checks when they emit, stop and report their end. Rig
 * prepares one system with a stop listener and counts its finished events; tests then play it and
 * step time in frames of 1/64 s. A system counts as finished only when emission has ended and its
 * last particle is gone, so duration and lifetime add up. The last test covers a trail's width and
 * a tweened blend shape instead.
 */
#include <gtest/gtest.h>

#include "engine/particles/ParticleSystem.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/FrameClock.h"
#include "engine/ui/UiTweens.h"

namespace eng {
namespace {

// Sits on the same object as the system and counts the calls made for the Callback stop action.
struct StopListener : Component, ParticleStopHandler {
  int stopped = 0;
  void OnParticleSystemStopped() override { ++stopped; }
};

struct Rig {
  testing::TestWorld world;
  // Members initialize in declaration order and each uses an earlier one, so world must come
  // first, then object, then its components.
  SceneObject& object = world.NewScene().CreateObject("Poof");
  ParticleSystem& ps = object.AddComponent<ParticleSystem>();
  StopListener& listener = object.AddComponent<StopListener>();
  int finished = 0;
  Rig(bool loop, float duration = 1, float lifetime = 0.5f) {
    ps.loop = loop;
    ps.duration = duration;
    ps.startLifetime = lifetime;
    ps.emissionRate = 20;
    // Set before the frame below, so that the system stays idle until a test calls Play.
    ps.playOnAwake = false;
    ps.stopAction = ParticleStopAction::Callback;
    // The listener captures this, so a Rig must stay where it was constructed.
    ps.OnAllParticlesFinished.AddListener([this] { ++finished; });
    object.GetTransform().SetPosition({3, 1, 2});
    world.Frames(1);
  }
  double Now() { return world.Engine().Clock().Now(); }
};

TEST(ParticleSystem, AOneShotFinishesAfterDurationPlusLifetime) {
  Rig r(false);
  const double start = r.Now();
  r.ps.Play();
  EXPECT_TRUE(r.ps.IsPlaying());
  r.world.Seconds(0.5);
  EXPECT_NEAR(r.ps.ParticleCount(), 10, 1);  // 20 a second, each living half a second
  double finishedAt = -1;
  r.world.Until(
      [&] {
        // Keeps the time at which the end was first seen, as the condition may be evaluated
        // repeatedly.
        if (r.finished && finishedAt < 0) finishedAt = r.Now();
        return r.finished > 0;
      },
      3);
  // Duration 1 plus lifetime 0.5 gives 1.5 s, with two frames of slack.
  EXPECT_NEAR(finishedAt - start, 1.5, 2.0 / 64);
  EXPECT_FALSE(r.ps.IsPlaying());
  EXPECT_EQ(r.listener.stopped, 1);
  // Another second shows that the end is reported once and not repeated.
  r.world.Seconds(1);
  EXPECT_EQ(r.finished, 1);
  const auto calls = r.ps.Calls("Play");
  ASSERT_EQ(calls.size(), 1u);
  // The record holds the position that the rig gave the object.
  EXPECT_EQ(calls[0].position, (Vec3{3, 1, 2}));
  EXPECT_EQ(r.ps.Calls("Finished").size(), 1u);
}

TEST(ParticleSystem, ALoopRunsUntilStoppedThenItsParticlesDieOut) {
  Rig r(true);
  r.ps.Play();
  r.world.Seconds(4);
  EXPECT_TRUE(r.ps.IsPlaying());
  EXPECT_TRUE(r.ps.IsEmitting());
  EXPECT_EQ(r.finished, 0);
  r.ps.Stop();
  // Stopping ends emission at once, but the particles already out keep the system alive.
  EXPECT_FALSE(r.ps.IsPlaying());
  EXPECT_TRUE(r.ps.IsAlive());
  // 0.25 s is within the 0.5 s lifetime; the next 0.3 s brings it to 0.55 s, past the death of the
  // last particle.
  r.world.Seconds(0.25);
  EXPECT_EQ(r.finished, 0);
  r.world.Seconds(0.3);
  EXPECT_EQ(r.finished, 1);
  EXPECT_EQ(r.ps.ParticleCount(), 0);
}

TEST(ParticleSystem, ClearAndStopWithClearEndAtOnce) {
  Rig r(true);
  r.ps.Play();
  r.world.Seconds(0.3);
  EXPECT_GT(r.ps.ParticleCount(), 0);
  r.ps.Clear();
  EXPECT_EQ(r.ps.ParticleCount(), 0);
  // Clear drops the particles only; the system goes on playing.
  EXPECT_TRUE(r.ps.IsPlaying());
  r.ps.Stop(true, ParticleStopBehavior::StopEmittingAndClear);
  // The particles go at once, and by the end of this frame the finish has been reported.
  r.world.Frames(1);
  EXPECT_EQ(r.finished, 1);
  // Play while playing does not restart; a stopped system plays from the start.
  r.ps.Play();
  r.world.Seconds(0.5);
  // A restart would set the time back, so an equal reading shows that the second Play did nothing.
  const float t = r.ps.Time();
  r.ps.Play();
  EXPECT_FLOAT_EQ(r.ps.Time(), t);
}

TEST(ParticleSystem, StopActionsAndPlayOnAwake) {
  testing::TestWorld world;
  Scene& scene = world.NewScene();
  auto& a = scene.CreateObject("Shower").AddComponent<ParticleSystem>();
  a.loop = false;
  a.duration = 0.25f;
  a.startLifetime = 0.25f;
  a.stopAction = ParticleStopAction::Disable;
  auto& b = scene.CreateObject("Dust").AddComponent<ParticleSystem>();
  b.loop = false;
  b.duration = 0.25f;
  b.startLifetime = 0.25f;
  b.stopAction = ParticleStopAction::Destroy;
  world.Frames(1);
  EXPECT_TRUE(a.IsPlaying());  // plays when enabled
  // Duration and lifetime together take 0.5 s, so both stop actions have run well before one
  // second is over.
  world.Seconds(1);
  EXPECT_FALSE(a.Owner().ActiveSelf());
  EXPECT_EQ(world.Find("Dust"), nullptr);
}

TEST(RenderEffects, TrailWidthAndTweenedBlendShapes) {
  testing::TestWorld world;
  SceneObject& o = world.NewScene().CreateObject("Barrier");
  auto& trail = o.AddComponent<TrailRenderer>();
  trail.widthMultiplier = 2.5f;
  auto& arm = o.AddComponent<SkinnedMeshRenderer>();
  arm.sharedMesh = std::make_shared<Mesh>("Arm");
  arm.sharedMesh->blendShapeNames = {"Open"};
  world.Frames(1);
  tw::BlendShapeWeight(arm, 0, 100, 1).SetEase(Ease::Linear);
  world.Frames(32);
  // Half of the one-second tween has passed, so linear easing gives about 50; the margin allows
  // for a frame either way.
  EXPECT_NEAR(arm.GetBlendShapeWeight(0), 50, 2);
  // 72 frames in all exceed the 64 of the tween, so the weight must stop at exactly 100.
  world.Frames(40);
  EXPECT_FLOAT_EQ(arm.GetBlendShapeWeight(0), 100);
  EXPECT_FLOAT_EQ(trail.widthMultiplier, 2.5f);
}

}  // namespace
}  // namespace eng
