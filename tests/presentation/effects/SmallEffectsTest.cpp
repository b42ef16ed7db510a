/*
 * Checks three small scale effects in a simulated world where time moves only when the test
 * advances it. The button and option tests step frames and then read the transforms back through
 * ExpectScale, while the trail test compares a renderer's width with its parent's scale. In each
 * test one or more frames run before the behaviour under test is triggered or read, so the
 * components have begun by then.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/LineRenderer.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "engine/ui/Button.h"
#include "presentation/effects/ButtonClickEffect.h"
#include "presentation/effects/OptionScaleEffect.h"
#include "presentation/effects/ScaleTrailRenderer.h"

namespace {

// Tweens end on floating point values, so each axis is compared within 0.0001 instead of exactly.
void ExpectScale(const eng::Transform& t, float s) {
  EXPECT_NEAR(t.LocalScale().x, s, 1e-4f);
  EXPECT_NEAR(t.LocalScale().y, s, 1e-4f);
  EXPECT_NEAR(t.LocalScale().z, s, 1e-4f);
}

TEST(ButtonClickEffect, AZeroScaledButtonPressesTo095AndReleasesTo1) {
  eng::testing::TestWorld w;
  eng::SceneObject& object = w.NewScene().CreateRectObject("UpgradeButton");
  // Starting from zero shows that the press and release targets are absolute: a factor applied to
  // the current scale would leave the button at 0.
  object.GetTransform().SetLocalScale({0, 0, 0});
  auto& button = object.AddComponent<eng::Button>();
  auto& effect = object.AddComponent<ButtonClickEffect>();
  w.Frames(1);
  effect.OnPointerDown({});
  w.Seconds(0.2);
  ExpectScale(object.GetTransform(), 0.95f);
  effect.OnPointerUp({});
  w.Seconds(0.2);
  ExpectScale(object.GetTransform(), 1);

  button.SetInteractable(false);
  effect.OnPointerDown({});
  w.Seconds(0.2);
  ExpectScale(object.GetTransform(), 1);  // no press while not interactable
}

TEST(ScaleTrailRenderer, TheWidthFollowsTheWorldScale) {
  struct Case {
    ScaleAxis axis;
    float width;
  };
  for (const Case c :
       {Case{ScaleAxis::Average, 2}, Case{ScaleAxis::X, 1}, Case{ScaleAxis::Y, 2}, Case{ScaleAxis::Z, 3}}) {
    eng::testing::TestWorld w;
    eng::Scene& scene = w.NewScene();
    eng::SceneObject& parent = scene.CreateObject("Cannonball");
    // The trail object keeps its own default scale, so the expected widths come from the parent:
    // the average is (1 + 2 + 3) / 3 = 2, and times 1.5 that gives 3.
    parent.GetTransform().SetLocalScale({1, 2, 3});
    eng::SceneObject& object = scene.CreateObject("Trail", &parent.GetTransform());
    auto& trail = object.AddComponent<eng::TrailRenderer>();
    auto& scaler = object.AddComponent<ScaleTrailRenderer>();
    scaler.axisToUse = c.axis;
    scaler.baseMultiplier = 1.5f;
    w.Frames(2);
    EXPECT_FLOAT_EQ(trail.widthMultiplier, c.width * 1.5f) << static_cast<int>(c.axis);
  }
}

TEST(OptionScaleEffect, FourChildrenPopInTurnFrom04s) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  eng::SceneObject& panel = scene.CreateObject("Answers");
  std::vector<eng::Transform*> children;
  for (int i = 0; i < 4; ++i)
    children.push_back(&scene.CreateObject("Answer", &panel.GetTransform()).GetTransform());
  panel.AddComponent<OptionScaleEffect>();
  // Hidden before the first frame, so the delays count from the moment the panel is shown.
  panel.SetActive(false);
  w.Frames(1);
  panel.SetActive(true);
  const double shown = eng::Time::Now();
  std::vector<double> started(4, -1);
  for (int frame = 0; frame < 100; ++frame) {
    w.Frames(1, 0.01f);
    // A child counts as started on the first frame its scale passes 1, and only that time is kept.
    // With frames of 0.01 s the reading can lag by a frame, which the 0.015 tolerance allows for.
    for (int i = 0; i < 4; ++i)
      if (started[i] < 0 && children[i]->LocalScale().x > 1 + 1e-5f) started[i] = eng::Time::Now() - shown;
  }
  const std::vector<double> expected{0.4, 0.45, 0.5, 0.55};
  for (int i = 0; i < 4; ++i) EXPECT_NEAR(started[i], expected[i], 0.015) << i;
  for (eng::Transform* child : children) ExpectScale(*child, 1);
}

}  // namespace
