// Delayed calls and tweens driven by the engine's frame loop.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"

namespace eng {
namespace {

FrameClock& ClockOf(testing::TestWorld& w) {
  return w.Engine().Clock();
}

TEST(TweenTiming, DelayedCallOfTheFrameDurationFiresExactlyOneFrameLater) {
  testing::TestWorld w;
  // The delay is read from DeltaTime, so some frames run first to give it the length of a real
  // frame.
  w.Frames(3);
  long fired = -1;
  const long made = ClockOf(w).FrameCount();
  tw::DelayedCall(
      ClockOf(w).DeltaTime(), [&] { fired = ClockOf(w).FrameCount(); }, TimeMode::Scaled);
  w.Frames(1);
  EXPECT_EQ(fired, made + 1);
}

// Makes a single call from its first OnUpdate and records the frame numbers of making and firing.
// A value of -1 means not yet, and madeIn also guards against a second call.
struct Spawner : Component {
  long madeIn = -1;
  long firedIn = -1;
  void OnUpdate() override {
    if (madeIn >= 0) return;
    madeIn = Engine::Current().Clock().FrameCount();
    // Made in frame N before the tween pass: must not advance until frame N + 1.
    tw::DelayedCall(
        0.0f, [this] { firedIn = Engine::Current().Clock().FrameCount(); }, TimeMode::Scaled);
  }
};

// The first frame must make the call without firing it, even though its delay is zero.
TEST(TweenTiming, WorkCreatedInAFrameFirstAdvancesInTheNextFrame) {
  testing::TestWorld w;
  auto& spawner = w.NewScene().CreateObject("Spawner").AddComponent<Spawner>();
  w.Frames(1);
  ASSERT_GE(spawner.madeIn, 1);
  EXPECT_EQ(spawner.firedIn, -1);
  w.Frames(1);
  EXPECT_EQ(spawner.firedIn, spawner.madeIn + 1);
}

TEST(TweenTiming, TenSecondScaledWaitFiresInTheFirstFrameReachingIt) {
  testing::TestWorld w;
  w.Frames(5);
  const double start = ClockOf(w).Now();
  double firedAt = -1;
  tw::DelayedCall(
      10.0f, [&] { firedAt = ClockOf(w).Now(); }, TimeMode::Scaled);
  // Stops one frame short of 10 s, with firedAt still at -1, so the single frame after it must be
  // the one that fires.
  w.Seconds(10.0 - 1.0 / 64);
  EXPECT_LT(firedAt, 0);
  w.Frames(1);
  EXPECT_NEAR(firedAt - start, 10.0, 1e-6);
}

TEST(TweenTiming, TimeScaleZeroHoldsScaledWorkWhileUnscaledCallsFire) {
  testing::TestWorld w;
  w.Frames(1);
  ClockOf(w).SetTimeScale(0.0f);
  bool scaled = false, unscaled = false;
  tw::DelayedCall(
      0.5f, [&] { scaled = true; }, TimeMode::Scaled);
  tw::DelayedCall(
      0.5f, [&] { unscaled = true; }, TimeMode::Unscaled);
  w.Seconds(1.0);
  EXPECT_TRUE(unscaled);
  EXPECT_FALSE(scaled);
  ClockOf(w).SetTimeScale(1.0f);
  // No scaled time passed while the scale was 0, so the scaled call still needs its full 0.5 s.
  w.Seconds(0.5);
  EXPECT_TRUE(scaled);
}

// Has no behaviour; it only gives the calls a component to be tied to.
struct Owner : Component {};

// The cancelled call would add 10 and the other 1, so a wrong total tells which of them ran.
// IsTweening stays true after the cancel because the first call is still waiting, and destroying
// the object must end that one too.
TEST(TweenTiming, ComponentDelayedCallDiesWithItsComponentAndCanBeCancelled) {
  testing::TestWorld w;
  SceneObject& obj = w.NewScene().CreateObject("Owner");
  auto& owner = obj.AddComponent<Owner>();
  w.Frames(1);
  int calls = 0;
  tw::After(
      owner, 0.5f, [&] { ++calls; }, TimeMode::Unscaled);
  Tween cancelled = tw::After(
      owner, 0.25f, [&] { calls += 10; }, TimeMode::Scaled);
  cancelled.Kill();
  EXPECT_TRUE(tw::IsTweening(owner));
  Destroy(obj);
  w.Seconds(1.0);
  EXPECT_EQ(calls, 0);
}

}  // namespace
}  // namespace eng
