// tw:: value tweens on the engine's loop: the building blocks of the UI shortcuts.
#include <gtest/gtest.h>

#include "engine/math/Color.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tw.h"

namespace eng {
namespace {

TEST(GenericTweens, ColourBlinkWithSixYoyoLoopsEndsOnTheStartColour) {
  testing::TestWorld w;
  w.Frames(1);
  Color c = Color::White();
  int steps = 0;
  // The tween fades from white to transparent red in 0.25 seconds. Six loops take 1.5 seconds,
  // which is the sum of the two waits below.
  tw::To([&c] { return c; }, [&c](Color v) { c = v; }, Color::Red().WithAlpha(0.0f), 0.25f)
      .SetLoops(6, LoopType::Yoyo)
      .OnStepComplete([&] { ++steps; });
  w.Seconds(0.25);
  // The first loop has just ended at the target, where green and alpha are both zero.
  EXPECT_NEAR(c.g, 0.0f, 1e-6f);
  EXPECT_NEAR(c.a, 0.0f, 1e-6f);
  w.Seconds(1.25);
  EXPECT_EQ(steps, 6);
  // An even number of yoyo loops finishes on a return leg, so the colour must be the start value
  // again.
  EXPECT_TRUE(c == Color::White());
}

TEST(GenericTweens, OverloadsPickTheValueTypeAndValueReportsEachStep) {
  testing::TestWorld w;
  w.Frames(1);
  float f = 0;
  Vec2 v2{};
  Vec3 v3{};
  tw::To([&f] { return f; }, [&f](float v) { f = v; }, 2.0f, 0.5f).SetEase(Ease::Linear);
  tw::To([&v2] { return v2; }, [&v2](Vec2 v) { v2 = v; }, Vec2{2, 4}, 0.5f).SetEase(Ease::Linear);
  // For a speed-based tween the last argument is a speed in units per second, not a duration.
  tw::To([&v3] { return v3; }, [&v3](Vec3 v) { v3 = v; }, Vec3{0, 0, 8}, 0.5f)
      .SetSpeedBased()
      .SetEase(Ease::Linear);
  int calls = 0;
  float last = 0;
  tw::Value(10.0f, 20.0f, 0.5f, [&](float v) {
    ++calls;
    last = v;
  });
  w.Seconds(0.25);
  EXPECT_FLOAT_EQ(f, 1.0f);
  EXPECT_FLOAT_EQ(v2.y, 2.0f);
  EXPECT_FLOAT_EQ(v3.z, 0.125f);  // 8 units at 0.5 units a second: 16 s long
  w.Seconds(0.25);
  // The world runs 64 frames a second, so half a second gives 32 calls, the last one with the end
  // value.
  EXPECT_EQ(calls, 32);
  EXPECT_FLOAT_EQ(last, 20.0f);
  // The other three tweens finished at 0.5 seconds; only the 16-second one is left to kill.
  EXPECT_EQ(tw::KillAll(), 1);
}

TEST(GenericTweens, IdsAndCapacityThroughTheShortcuts) {
  testing::TestWorld w;
  tw::SetCapacity(500, 50);
  EXPECT_EQ(w.Engine().Tweens().TweenCapacity(), 500);
  EXPECT_EQ(w.Engine().Tweens().SequenceCapacity(), 50);
  tw::DelayedCall(
      1.0f, [] {}, TimeMode::Unscaled)
      .SetId(42);
  EXPECT_TRUE(tw::IsTweening(42));
  // Number and string ids are separate, even when they read the same.
  EXPECT_FALSE(tw::IsTweening("42"));
  EXPECT_EQ(tw::KillById(42), 1);
  EXPECT_FALSE(tw::IsTweening(42));
}

}  // namespace
}  // namespace eng
