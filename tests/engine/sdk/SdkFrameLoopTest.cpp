/*
 * Runs the publisher SDK inside a whole test world and checks that its ready callback and its
 * event stamps carry the engine's frame count.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DeviceServices.h"
#include "engine/sdk/Sdks.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/FrameClock.h"

namespace eng {
namespace {

TEST(SdkFrameLoop, PublisherIsReadyOnTheFrameLoopAfterItsDelay) {
  testing::TestWorld world;
  auto& pub = world.Sdk().Publisher();
  // Stays -1 if the listener never runs, so comparing it with 32 also proves the callback fired.
  long readyFrame = -1;
  pub.AddOnReadyListener([&] { readyFrame = world.Engine().Clock().FrameCount(); });
  pub.Start();
  world.Seconds(0.5);
  EXPECT_TRUE(pub.IsReady());
  EXPECT_EQ(readyFrame, 32);  // 0.5 s of 1/64 s frames
  pub.CustomEvent("land_action", {{"land_id", 7}});
  EXPECT_EQ(pub.Events("land_action").at(0).at.frame, 32);
}

}  // namespace
}  // namespace eng
