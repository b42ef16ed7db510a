/*
 * Drops, pushes and steers bodies and checks where they end up and how fast they move. The two die
 * tests run whole frames until the body sleeps on the board. The last test calls Step with large
 * time steps instead, so each result can be worked out by hand, and its checks build on the state
 * left by those before.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/time/FrameClock.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::physicstest {
namespace {

struct Board : PhysicsFixture {
  BoxCollider& ground = Box("Board", {0, -0.5f, 0}, {20, 1, 20});  // top face at y = 0
};

TEST(Rigidbody, ADroppedBoxBouncesThenSleepsRestingOnTheBoard) {
  Board f;
  auto& die = f.Box("Die", {0, 2, 0}, {0.5f, 0.5f, 0.5f});
  die.material.bounciness = 0.4f;
  auto& body = die.Owner().AddComponent<Rigidbody>();
  f.world.Frames(1);
  float lowest = 10;
  bool bounced = false;
  double asleepAt = -1;
  for (int i = 0; i < 64 * 3; ++i) {
    f.world.Frames(1);
    const float y = body.Position().y;
    lowest = std::min(lowest, y);
    // The die starts at rest and gravity only pulls it down, so an upward speed can only come from
    // the bounce.
    if (body.Velocity().y > 0.5f) bounced = true;
    if (body.IsSleeping() && asleepAt < 0) asleepAt = f.world.Engine().Clock().Now();
  }
  EXPECT_TRUE(bounced);
  ASSERT_GE(asleepAt, 0) << "still moving at " << body.Velocity().Magnitude();
  EXPECT_LT(asleepAt, 3.0);
  // Resting on the face: centre a quarter unit above it, upright, not sunk in.
  EXPECT_NEAR(body.Position().y, 0.25f, 0.02f);
  // Half the die's height is 0.25, so its centre may dip less than 0.05 below rest, even on
  // impact.
  EXPECT_GT(lowest, 0.2f);
  EXPECT_NEAR(Vec3::Angle(die.GetTransform().Up(), Vec3::Up()), 0, 1.0f);
}

TEST(Rigidbody, ATiltedSpinningDieSettlesFlatOnAFace) {
  Board f;
  auto& die = f.Box("Die", {0, 1.5f, 0}, {0.5f, 0.5f, 0.5f});
  die.material.bounciness = 0.3f;
  die.GetTransform().SetEulerAngles({30, 20, 45});
  auto& body = die.Owner().AddComponent<Rigidbody>();
  f.world.Frames(1);
  body.SetVelocity({1.5f, 1, 0.5f});
  body.AddTorque({2, 0, 1}, ForceMode::Impulse);
  EXPECT_TRUE(f.world.Until([&] { return body.IsSleeping(); }, 6)) << body.Velocity().Magnitude();
  EXPECT_NEAR(body.Position().y, 0.25f, 0.03f);
  // Some face points up.
  const Transform& t = die.GetTransform();
  // The absolute value lets any of the six faces count as the top. Lying flat gives 1, and 0.99
  // allows a tilt of about 8 degrees.
  const float best =
      std::max({std::fabs(Vec3::Dot(t.Up(), Vec3::Up())), std::fabs(Vec3::Dot(t.Right(), Vec3::Up())),
                std::fabs(Vec3::Dot(t.Forward(), Vec3::Up()))});
  EXPECT_GT(best, 0.99f);
}

TEST(Rigidbody, ForcesImpulsesDragAndKinematicMoves) {
  PhysicsFixture f;
  auto& a = f.Sphere("A", {0, 0, 0});
  auto& body = a.Owner().AddComponent<Rigidbody>();
  body.useGravity = false;
  body.mass = 2;
  auto& k = f.Sphere("K", {10, 0, 0});
  auto& mover = f.Kinematic(k);
  f.world.Frames(1);
  body.AddForce({4, 0, 0}, ForceMode::Impulse);  // 2 units/s for a mass of 2
  EXPECT_FLOAT_EQ(body.Velocity().x, 2);
  // VelocityChange leaves mass out: as an impulse, the same vector would give 0.5 for a mass of 2.
  body.AddForce({0, 0, 1}, ForceMode::VelocityChange);
  EXPECT_FLOAT_EQ(body.Velocity().z, 1);
  const float x0 = body.Position().x;
  PhysicsWorld::Current().Step(0.5f);
  EXPECT_NEAR(body.Position().x - x0, 1, 1e-4f);
  // Set only after the undamped step above, where 2 units/s for 0.5 s gave 1 unit. The next step
  // then gives 2 / (1 + 1 * 1) = 1.
  body.drag = 1;
  PhysicsWorld::Current().Step(1);
  EXPECT_NEAR(body.Velocity().x, 1, 1e-4f);  // v / (1 + drag dt)
  // A kinematic body goes where it is told, reports the velocity, and ignores gravity.
  mover.MovePosition({11, 0, 0});
  PhysicsWorld::Current().Step(0.5f);
  EXPECT_FLOAT_EQ(k.GetTransform().Position().x, 11);
  EXPECT_NEAR(mover.Velocity().x, 2, 1e-4f);
  PhysicsWorld::Current().Step(0.5f);
  EXPECT_FLOAT_EQ(k.GetTransform().Position().y, 0);
  // Sleep and wake.
  body.Sleep();
  EXPECT_TRUE(body.IsSleeping());
  EXPECT_EQ(body.Velocity(), Vec3{});
  body.AddForce({1, 0, 0});
  EXPECT_FALSE(body.IsSleeping());
}

}  // namespace
}  // namespace eng::physicstest
