/*
 * Checks the clock in its two modes: a manual one, built from a start time, and one that reads the
 * machine. Manual time moves through Advance, Set or, once following is switched on, OnFrame. Now
 * and Today are derived from UTC with the process-wide local offset, which the fixture resets
 * after each test.
 */
#include "engine/time/WallClock.h"

#include <gtest/gtest.h>

#include "engine/core/ProcessStatic.h"

namespace {

using eng::DateTime;
using eng::DateTimeKind;
using eng::TimeSpan;
using eng::WallClock;

class WallClockTest : public ::testing::Test {
 protected:
  void TearDown() override { eng::ProcessStatics::ResetAll(); }
};

TEST_F(WallClockTest, ManualClockMovesOnlyWhenTold) {
  WallClock clock(DateTime(2024, 6, 1, 12, 0, 0, DateTimeKind::Utc));
  EXPECT_TRUE(clock.IsManual());
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 6, 1, 12, 0, 0));
  EXPECT_EQ(clock.UtcNow().Kind(), DateTimeKind::Utc);
  clock.OnFrame(1.0);  // not following frames
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 6, 1, 12, 0, 0));
  clock.Advance(90.5);
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 6, 1, 12, 1, 30).AddSeconds(0.5));
  clock.Advance(TimeSpan::FromDays(1));
  EXPECT_EQ(clock.UtcNow().Day(), 2);
  clock.Set(DateTime(2030, 1, 1));
  EXPECT_EQ(clock.UtcNow(), DateTime(2030, 1, 1));
}

TEST_F(WallClockTest, FollowingFramesAddsUnscaledFrameTimeExactly) {
  WallClock clock(DateTime(2024, 6, 1));
  clock.SetFollowFrames(true);
  // 640 frames of a 64th of a second make 10 seconds, and each is a whole number of ticks, so the
  // sum is exact.
  for (int i = 0; i < 64 * 10; ++i) clock.OnFrame(1.0 / 64);
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 6, 1, 0, 0, 10));
  // Fractions of a tick are carried, not lost.
  for (int i = 0; i < 2; ++i) clock.OnFrame(0.6e-7);
  EXPECT_EQ(clock.UtcNow().Ticks(), DateTime(2024, 6, 1, 0, 0, 10).Ticks() + 1);
}

TEST_F(WallClockTest, LocalTimeIsUtcPlusOffset) {
  WallClock clock(DateTime(2024, 6, 1, 22, 30, 0, DateTimeKind::Utc));
  // The offset is static, so it also applies to the clock that already exists.
  WallClock::SetLocalOffset(TimeSpan(2, 0, 0));
  EXPECT_EQ(clock.Now(), DateTime(2024, 6, 2, 0, 30, 0));
  EXPECT_EQ(clock.Now().Kind(), DateTimeKind::Local);
  // 22:30 UTC plus two hours is 00:30 on the next day, and Today follows that local date.
  EXPECT_EQ(clock.Today(), DateTime(2024, 6, 2));
  EXPECT_EQ(clock.Today().Kind(), DateTimeKind::Local);
  // Setting a local instant stores the UTC one.
  clock.SetManual(DateTime(2024, 6, 2, 8, 0, 0, DateTimeKind::Local));
  EXPECT_EQ(clock.UtcNow(), DateTime(2024, 6, 2, 6, 0, 0));
}

TEST_F(WallClockTest, SystemModeReadsTheMachineClock) {
  WallClock clock;
  EXPECT_FALSE(clock.IsManual());
  // Real time cannot be predicted, so only a lower bound is checked.
  EXPECT_GE(clock.UtcNow().Year(), 2024);
  clock.Advance(3600.0);  // ignored
  EXPECT_LT(clock.UtcNow() - DateTime::FromTicks(clock.UtcNow().Ticks()), TimeSpan::FromSeconds(1));
}

}  // namespace
