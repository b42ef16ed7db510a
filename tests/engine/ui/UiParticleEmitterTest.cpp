/*
 * Checks an emitter's particle counts and its two end signals, and how screen points map into a
 * rect. The emitter figures rest on the test world's step of 1/64 s a frame, by which 8 frames
 * make 1/8 s.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/time/FrameClock.h"
#include "engine/ui/RectTransformUtility.h"
#include "engine/ui/UiParticleEmitter.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

TEST(UiParticleEmitter, FinishSignalsFollowDurationAndLifetime) {
  UiFixture f;
  auto& fx = f.Box("Coins", nullptr).AddComponent<UiParticleEmitter>();
  // At 16 a second one particle is due every 4 frames, so 8 frames add 2 to the burst of 3.
  fx.rate = 16;
  fx.burst = 3;
  fx.duration = 0.5f;
  fx.lifetime = 0.25f;
  std::vector<std::string> seen;
  fx.OnFinished.AddListener(
      [&] { seen.push_back("finished " + std::to_string(f.world.Engine().Clock().FrameCount())); });
  fx.OnLastParticleFinished.AddListener(
      [&] { seen.push_back("last " + std::to_string(f.world.Engine().Clock().FrameCount())); });
  f.world.Frames(1);
  fx.Play();
  EXPECT_EQ(fx.ParticleCount(), 3);
  f.world.Frames(8);  // 1/8 s: two more emitted, the burst still alive
  EXPECT_EQ(fx.ParticleCount(), 5);
  f.world.Frames(24);  // emission over at 0.5 s
  // Emission lasts 0.5 s, or 32 frames, and Play came after frame 1, hence 33. The lifetime of
  // 0.25 s adds 16 more, hence 49 for the last particle.
  EXPECT_EQ(seen, std::vector<std::string>{"finished 33"});
  EXPECT_TRUE(fx.IsPlaying());
  f.world.Frames(16);  // the last particles live 0.25 s more
  EXPECT_EQ(seen, (std::vector<std::string>{"finished 33", "last 49"}));
  EXPECT_FALSE(fx.IsPlaying());
  EXPECT_EQ(fx.ParticleCount(), 0);
}

TEST(UiParticleEmitter, StopEndsEmissionAndClearDropsParticles) {
  UiFixture f;
  auto& fx = f.Box("Burst", nullptr).AddComponent<UiParticleEmitter>();
  // With loop on, time alone does not end emission: 3 s pass without a signal until Stop is
  // called.
  fx.loop = true;
  int finished = 0, last = 0;
  fx.OnFinished.AddListener([&] { ++finished; });
  fx.OnLastParticleFinished.AddListener([&] { ++last; });
  f.world.Frames(1);
  fx.Play();
  f.world.Seconds(3);
  EXPECT_EQ(finished, 0);
  EXPECT_GT(fx.ParticleCount(), 0);
  fx.Stop();
  // Stop ends emission and Clear leaves no particle alive, so one frame is enough for both
  // signals, each raised once.
  fx.Clear();
  f.world.Frames(1);
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(last, 1);
}

TEST(RectTransformUtility, ScreenPointsMapIntoAnOverlayRect) {
  UiFixture f;
  SceneObject& o = f.Box("Slot", nullptr, {100, 50}, {200, 100});
  f.world.Frames(1);
  auto& rect = UiFixture::RectOf(o);
  // Slot's centre is at (540 + 100, 960 + 50) = (640, 1010), which is the origin of its local
  // space.
  auto local = RectTransformUtility::ScreenPointToLocalPointInRectangle(rect, {640, 1010}, nullptr);
  ASSERT_TRUE(local);
  EXPECT_NEAR(local->x, 0, 1e-3);
  EXPECT_NEAR(local->y, 0, 1e-3);
  // Slot covers x from 540 to 740 and y from 960 to 1060, so x = 700 is inside and 800 is not.
  EXPECT_TRUE(RectTransformUtility::RectangleContainsScreenPoint(rect, {700, 1000}, nullptr));
  EXPECT_FALSE(RectTransformUtility::RectangleContainsScreenPoint(rect, {800, 1000}, nullptr));
  const Vec2 s = RectTransformUtility::WorldToScreenPoint(nullptr, rect.Position());
  EXPECT_EQ(s, Vec2(640, 1010));
}

}  // namespace
}  // namespace eng::uitest
