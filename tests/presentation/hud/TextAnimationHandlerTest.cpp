/*
 * Checks that the counter punch ignores a second request while one is running, swells within
 * limits, returns exactly to scale 1 and accepts a null transform.
 */
#include "presentation/hud/TextAnimationHandler.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tw.h"

namespace {

TEST(TextAnimationHandler, PunchSwingsOutAndSettlesAndASecondOneWaits) {
  eng::testing::TestWorld w;
  eng::Transform& t = w.NewScene().CreateObject("Counter").GetTransform();
  w.Frames(1);
  const TextAnimationHandler punch;
  punch.PlayAnimation(&t);
  punch.PlayAnimation(&t);  // arrives while the first runs
  // A kill count of 1 proves that the second call added no tween of its own.
  EXPECT_EQ(eng::tw::Tweens().Kill(t), 1);
  // The killed tween may leave the scale off 1, so it is reset before the swing is measured.
  t.SetLocalScale({1, 1, 1});

  punch.PlayAnimation(&t);
  float widest = 1;
  // Samples each frame and keeps the maximum, as the frame of the peak is not fixed.
  for (int i = 0; i < 12; ++i) {
    w.Frames(1);
    widest = std::max(widest, t.LocalScale().x);
  }
  EXPECT_GT(widest, 1.05f);
  EXPECT_LE(widest, 1.125f + 1e-4f);
  w.Seconds(0.1);
  EXPECT_EQ(t.LocalScale(), (eng::Vec3{1, 1, 1}));
  EXPECT_FALSE(eng::tw::IsTweening(t));
  punch.PlayAnimation(nullptr);  // no transform: nothing
}

}  // namespace
