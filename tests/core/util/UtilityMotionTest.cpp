/*
 * Exercises the Utility helpers that move transforms, build curve points and switch interface
 * elements. Each test builds its own TestWorld, places objects in a new scene, calls the helper
 * and reads the result back from the transform or component. Where frame time matters, a frame is
 * run before the helper is called, because the helpers scale their step by it.
 */
#include <gtest/gtest.h>

#include "core/util/Utility.h"
#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Canvas.h"

namespace {

TEST(UtilityMotion, RotatorAdvancesOneAxisByFrameTimeTimesSpeed) {
  eng::testing::TestWorld w;
  auto& t = w.NewScene().CreateObject("Spinner").GetTransform();
  w.Frames(1);
  // The expected step uses the same DeltaTime as the ObjectRotator call, since no frame runs in
  // between. A Frames call placed between them could break the match.
  const float step = eng::Time::DeltaTime() * 64.0f;
  t.SetLocalEulerAngles({10, 20, 30});
  Utility::ObjectRotator(t, 64.0f, Utility::Axis::Y);
  EXPECT_NEAR(t.LocalEulerAngles().y, 20.0f + step, 1e-3f);
  EXPECT_NEAR(t.LocalEulerAngles().x, 10.0f, 1e-3f);
  EXPECT_NEAR(t.LocalEulerAngles().z, 30.0f, 1e-3f);
}

TEST(UtilityMotion, LookAtTurnsTowardTheFlattenedDirection) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  auto& t = scene.CreateObject("Camera").GetTransform();
  auto& target = scene.CreateObject("Target").GetTransform();
  // The target is 5 higher than the camera. Axis::Y drops that height, so (10, 5, 0) becomes (10,
  // 0, 0) and the forward vector must end as (1, 0, 0).
  target.SetPosition({10, 5, 0});
  w.Frames(1);
  // A speed large enough to reach the goal in one frame.
  Utility::LookAt(t, target, {0, 0, 0}, 1000.0f, Utility::Axis::Y);
  const eng::Vec3 forward = t.Forward();
  EXPECT_NEAR(forward.x, 1.0f, 1e-3f);
  EXPECT_NEAR(forward.y, 0.0f, 1e-3f);
  // The same point as the transform: nothing happens.
  const eng::Quat before = t.Rotation();
  Utility::LookAt(t, t, {0, 0, 0}, 1000.0f, Utility::Axis::Y);
  EXPECT_NEAR(eng::Quat::Angle(before, t.Rotation()), 0.0f, 1e-3f);
}

TEST(UtilityCurves, PointListsRunFromStartToEnd) {
  eng::testing::TestWorld w;
  auto& end = w.NewScene().CreateObject("End").GetTransform();
  end.SetPosition({0, 10, 20});
  w.Frames(1);
  // Four steps give five points, both ends included. Index 2 is halfway, so z is 20 · 2/4 = 10.
  const auto line = Utility::CalculateLinearCurve(eng::Vec3{0, 0, 0}, end, 4);
  ASSERT_EQ(line.size(), 5u);
  EXPECT_NEAR(line[2].z, 10.0f, 1e-4f);
  const auto arc = Utility::CalculateBeziarCurve({0, 0, 0}, end, 2, 30);
  ASSERT_EQ(arc.size(), 3u);
  // Midpoint of the quadratic with control (0, 40, 10): 0.25·0 + 0.5·40 + 0.25·10 = 22.5.
  EXPECT_NEAR(arc[1].y, 22.5f, 1e-4f);
  EXPECT_NEAR(arc[2].z, 20.0f, 1e-4f);
  const auto cubic = Utility::CalculateCubicBeziarCurve({0, 0, 0}, end);
  // With no step count given, the list has 31 points: 30 steps plus the start.
  EXPECT_EQ(cubic.size(), 31u);
}

TEST(UtilityInterface, CanvasGroupSwitchesAndBarMarker) {
  eng::testing::TestWorld w;
  auto& scene = w.NewScene();
  auto& panel = scene.CreateRectObject("Panel");
  auto& group = panel.AddComponent<eng::CanvasGroup>();
  Utility::HideCanvasGroup(group);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.0f);
  EXPECT_FALSE(group.Interactable());
  EXPECT_FALSE(group.BlocksRaycasts());
  Utility::ShowCanvasGroup(group, 0.5f);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.5f);
  EXPECT_TRUE(group.Interactable());
  EXPECT_TRUE(group.BlocksRaycasts());
  EXPECT_FALSE(group.IgnoreParentGroups());

  auto& fill = static_cast<eng::RectTransform&>(scene.CreateRectObject("Fill").GetTransform());
  fill.SetSizeDelta({200, 100});
  auto& edge = static_cast<eng::RectTransform&>(scene.CreateRectObject("Edge").GetTransform());
  edge.SetLocalPosition({7, 3, 0});
  // Half of the fill's height of 100 is 50, less the offset of 4 gives 46. Only the chosen axis is
  // written, so x keeps its 7.
  Utility::FollowAnchoredPosition(edge, 0.5f, fill, 4, Utility::Axis::Y);
  EXPECT_NEAR(edge.LocalPosition().x, 7.0f, 1e-4f);
  EXPECT_NEAR(edge.LocalPosition().y, 46.0f, 1e-4f);
  // A quarter of the width of 200 is 50, with no offset to take off.
  Utility::FollowAnchoredPosition(edge, 0.25f, fill, 0, Utility::Axis::X);
  EXPECT_NEAR(edge.LocalPosition().x, 50.0f, 1e-4f);
  EXPECT_FALSE(Utility::IsPointerOverUIObject());
}

}  // namespace
