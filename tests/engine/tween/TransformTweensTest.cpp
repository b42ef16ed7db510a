// The transform shortcuts: start, end and timing of each kind.
#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/Tw.h"

namespace eng {
namespace {

// Compares component by component, so a failure names the axis that is off. The default tolerance
// suits positions; callers pass a wider one for angles and directions.
void ExpectVec(Vec3 actual, Vec3 expected, float tol = 1e-4f) {
  EXPECT_NEAR(actual.x, expected.x, tol);
  EXPECT_NEAR(actual.y, expected.y, tol);
  EXPECT_NEAR(actual.z, expected.z, tol);
}

// Each test gets a fresh world and mover. Members initialise in the order written, so w must stay
// ahead of scene and scene ahead of t, since each is made from the one before.
struct TransformTweens : ::testing::Test {
  testing::TestWorld w;
  Scene& scene = w.NewScene();
  Transform& t = scene.CreateObject("Mover").GetTransform();
  void SetUp() override { w.Frames(1); }
};

// A world frame lasts 1/64 s, so Seconds(0.25) is 16 frames. The mover goes linearly from x = 1 to
// 3 in 0.5 s, which gives 1 + 2 * 0.5 = 2 at the first check.
TEST_F(TransformTweens, MovesScalesAndTheirTiming) {
  Transform& child = scene.CreateObject("Child", &t).GetTransform();
  w.Frames(1);
  t.SetPosition({1, 0, 0});
  bool moved = false;
  tw::Move(t, {3, 0, 0}, 0.5f).SetEase(Ease::Linear).OnComplete([&] { moved = true; });
  tw::MoveLocal(child, {0, 2, 0}, 0.5f);
  // The delay keeps this tween off the child's position until MoveLocal has finished at 0.5 s. It
  // then runs for 1 s and ends at 1.5 s.
  tw::MoveLocalY(child, 5.0f, 1.0f).SetDelay(0.5f);
  tw::Scale(child, 2.0f, 0.25f);
  w.Seconds(0.25);
  ExpectVec(t.Position(), {2, 0, 0});
  ExpectVec(child.LocalScale(), {2, 2, 2});
  w.Seconds(0.25 - 1.0 / 64);
  EXPECT_FALSE(moved);
  w.Frames(1);
  EXPECT_TRUE(moved);
  ExpectVec(t.Position(), {3, 0, 0});
  ExpectVec(child.LocalPosition(), {0, 2, 0});
  w.Seconds(1.0);
  ExpectVec(child.LocalPosition(), {0, 5, 0});  // only y moved
  // A relative end is added to the starting value: {2, 2, 2} + {1, 3, 1} = {3, 5, 3}.
  tw::Scale(child, Vec3{1, 3, 1}, 0.5f).SetRelative();
  w.Seconds(0.5);
  ExpectVec(child.LocalScale(), {3, 5, 3});
}

// The modes read their angles differently: the default takes them as the rotation to reach,
// FastBeyond360 keeps full turns, and LocalAxisAdd adds them to the current rotation.
TEST_F(TransformTweens, RotateModes) {
  Transform& a = scene.CreateObject("A").GetTransform();
  Transform& b = scene.CreateObject("B").GetTransform();
  Transform& c = scene.CreateObject("C").GetTransform();
  w.Frames(1);
  tw::Rotate(a, {0, 90, 0}, 0.5f);
  tw::RotateLocal(b, {0, 0, 360}, 1.0f, RotateMode::FastBeyond360).SetEase(Ease::Linear);
  tw::Rotate(c, {0, 0, 90}, 0.5f, RotateMode::LocalAxisAdd);
  w.Seconds(0.5);
  ExpectVec(a.EulerAngles(), {0, 90, 0}, 1e-2f);
  EXPECT_NEAR(b.LocalEulerAngles().z, 180.0f, 1e-2f);  // halfway round, not the shortest way (none)
  ExpectVec(c.EulerAngles(), {0, 0, 90}, 1e-2f);
  // Repeating the call tells adding from reaching: 90 + 90 gives 180, whereas a fixed goal of 90
  // would leave the object where it is.
  tw::Rotate(c, {0, 0, 90}, 0.5f, RotateMode::LocalAxisAdd);
  w.Seconds(0.5);
  EXPECT_TRUE(b.LocalRotation() == Quat::Identity());
  EXPECT_NEAR(c.EulerAngles().z, 180.0f, 1e-2f);
}

TEST_F(TransformTweens, LookAtTurnsToThePoint) {
  tw::LookAt(t, {5, 0, 0}, 0.5f);
  w.Seconds(0.5);
  ExpectVec(t.Forward(), {1, 0, 0}, 1e-3f);
  // The point lies 10 up and 5 ahead. The y constraint ignores the height and leaves the direction
  // (0, 0, 5), so forward ends level.
  tw::LookAt(t, {0, 10, 5}, 0.5f, AxisConstraint::Y);  // turns about y only
  w.Seconds(0.5);
  ExpectVec(t.Forward(), {0, 0, 1}, 1e-3f);
}

TEST_F(TransformTweens, PunchesAndShakesStartAndEndAtRest) {
  Transform& s = scene.CreateObject("Shaker").GetTransform();
  w.Frames(1);
  t.SetLocalPosition({1, 2, 3});
  s.SetLocalScale({2, 2, 2});
  Tween punch = tw::PunchScale(s, {0.5f, 0.5f, 0.5f}, 0.5f, 6, 0.5f);
  Tween shake = tw::ShakePosition(t, 1.0f, {1, 1, 0});
  Tween spin = tw::PunchRotation(t, {0, 0, 30}, 0.5f);
  bool scaleMoved = false, posMoved = false;
  // 32 frames are 0.5 s, the length of the punch and the spin and half that of the shake. The
  // flags gather with |= because an oscillating value may be passing through rest in a sampled
  // frame.
  for (int i = 0; i < 32; ++i) {
    w.Frames(1);
    scaleMoved |= (s.LocalScale() - Vec3{2, 2, 2}).Magnitude() > 0.05f;
    posMoved |= (t.LocalPosition() - Vec3{1, 2, 3}).Magnitude() > 0.05f;
  }
  EXPECT_TRUE(scaleMoved);
  EXPECT_TRUE(posMoved);
  EXPECT_FALSE(punch.IsActive());
  EXPECT_FALSE(spin.IsActive());
  ExpectVec(s.LocalScale(), {2, 2, 2});
  EXPECT_TRUE(t.LocalRotation() == Quat::Identity());
  EXPECT_TRUE(shake.IsPlaying());
  w.Seconds(0.5);
  EXPECT_FALSE(shake.IsActive());
  ExpectVec(t.LocalPosition(), {1, 2, 3});
  Tween rot = tw::ShakeRotation(t, 0.25f, {0, 0, 20});
  w.Seconds(0.25);
  EXPECT_FALSE(rot.IsActive());
  EXPECT_TRUE(t.LocalRotation() == Quat::Identity());
}

// The target lies at y = 0, so the height shows only on the way and the loop keeps the largest y
// seen. It stops at frame 63 of 64 to show that completion is not early.
TEST_F(TransformTweens, JumpEndsOnTheTargetAfterArcs) {
  Sequence jump = tw::Jump(t, {4, 0, 0}, 2.0f, 2, 1.0f);
  float highest = 0.0f;
  bool done = false;
  jump.OnComplete([&] { done = true; });
  for (int i = 0; i < 63; ++i) {
    w.Frames(1);
    highest = std::max(highest, t.Position().y);
  }
  EXPECT_FALSE(done);
  EXPECT_NEAR(highest, 2.0f, 0.01f);
  w.Frames(1);
  EXPECT_TRUE(done);
  ExpectVec(t.Position(), {4, 0, 0});
}

// With speed-based timing the 1.0f is units per second, so 4 units take 4 s: x = 1 after 1 s, the
// corner at 2 s, z = 1 after 3 s.
TEST_F(TransformTweens, LinearPathWithWaypointsLookAheadAndSpeed) {
  std::vector<std::pair<int, double>> reached;
  PathTween path = tw::Path(t, {{2, 0, 0}, {2, 0, 2}}, 1.0f);  // 4 units long
  path.SetLookAhead(0.01f);
  path.SetSpeedBased().SetEase(Ease::Linear).OnWaypointChange([&](int i) {
    reached.emplace_back(i, w.Engine().Clock().Now());
  });
  const double start = w.Engine().Clock().Now();
  w.Seconds(1.0);
  ExpectVec(t.Position(), {1, 0, 0});
  ExpectVec(t.Forward(), {1, 0, 0}, 1e-3f);
  w.Seconds(2.0);
  ExpectVec(t.Position(), {2, 0, 1});
  ExpectVec(t.Forward(), {0, 0, 1}, 1e-3f);
  w.Seconds(1.0);
  ExpectVec(t.Position(), {2, 0, 2});
  EXPECT_FALSE(path.IsActive());
  ASSERT_EQ(reached.size(), 3u);
  EXPECT_EQ(reached[0].first, 0);
  EXPECT_EQ(reached[1].first, 1);
  EXPECT_NEAR(reached[1].second - start, 2.0, 1e-6);
  EXPECT_EQ(reached[2].first, 2);
  EXPECT_NEAR(reached[2].second - start, 4.0, 1e-6);
}

TEST_F(TransformTweens, CatmullRomPathPassesThroughItsWaypoints) {
  std::vector<Vec3> seen;
  // The callback reads the position itself, so the transform must be written before a waypoint is
  // announced. The start counts as a waypoint too, which makes four entries from three points.
  tw::Path(t, {{1, 1, 0}, {2, 0, 0}, {3, 1, 0}}, 1.0f, PathType::CatmullRom)
      .SetEase(Ease::Linear)
      .OnWaypointChange([&](int) { seen.push_back(t.Position()); });
  float highest = 0.0f;
  for (int i = 0; i < 64; ++i) {
    w.Frames(1);
    highest = std::max(highest, t.Position().y);
  }
  ExpectVec(t.Position(), {3, 1, 0});
  EXPECT_GT(highest, 1.0f - 1e-3f);
  EXPECT_EQ(seen.size(), 4u);
  ExpectVec(seen.back(), {3, 1, 0});
}

TEST_F(TransformTweens, RectAnchorAndSize) {
  // The cast is unchecked and relies on CreateRectObject giving its object a RectTransform.
  RectTransform& rt = static_cast<RectTransform&>(scene.CreateRectObject("Panel").GetTransform());
  w.Frames(1);
  tw::AnchorPos(rt, {0, 120}, 0.5f);
  tw::SizeDelta(rt, {300, 80}, 0.25f);
  w.Seconds(0.5);
  EXPECT_NEAR(rt.AnchoredPosition().y, 120.0f, 1e-4f);
  EXPECT_NEAR(rt.SizeDelta().x, 300.0f, 1e-4f);
  EXPECT_NEAR(rt.SizeDelta().y, 80.0f, 1e-4f);
}

TEST_F(TransformTweens, KillOfATargetAndADestroyedTarget) {
  SceneObject& icon = scene.CreateObject("Icon");
  w.Frames(1);
  Transform& it = icon.GetTransform();
  int callbacks = 0;
  tw::Scale(it, 2.0f, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
  tw::MoveLocalX(it, 3.0f, 1.0f).OnComplete([&] { ++callbacks; });
  EXPECT_TRUE(tw::IsTweening(it));
  EXPECT_EQ(tw::Kill(it), 2);  // the press effect's "kill, then scale"
  EXPECT_EQ(callbacks, 1);     // only the kill callback
  EXPECT_FALSE(tw::IsTweening(it));
  tw::Scale(it, 0.5f, 0.1f).OnComplete([&] { ++callbacks; });
  // One frame is too short to finish the 0.1 s scale. Destroying the object must then drop the
  // tween, or its completion would raise the counter to 2.
  w.Frames(1);
  Destroy(icon);
  w.Seconds(0.5);
  EXPECT_EQ(callbacks, 1);
}

}  // namespace
}  // namespace eng
