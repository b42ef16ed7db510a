/*
 * Runs several tweens at once on an image, a group, a slider and a camera, and checks the group's
 * fade midway and the others once their time is over.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/ui/Slider.h"
#include "engine/ui/UiTweens.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

TEST(UiTweens, FadeFillValueAndFieldOfViewReachTheirEnds) {
  UiFixture f;
  SceneObject& o = f.ImageBox("Bar", nullptr);
  auto& image = *o.GetComponent<Image>();
  auto& group = o.AddComponent<CanvasGroup>();
  auto& slider = o.AddComponent<Slider>();
  auto& cam = f.scene->CreateObject("Cam").AddComponent<Camera>();
  f.world.Frames(1);
  tw::Fade(image, 0.0f, 0.5f);
  tw::Fade(group, 0.25f, 0.5f);
  tw::Fill(image, 0.3f, 0.5f);
  tw::Value(slider, 0.8f, 0.5f);
  tw::FieldOfView(cam, 40, 0.5f);
  // Runs twice as long as the image's fade, so it has the last word on the image's colour.
  tw::Color(image, Color::Red(), 1.0f);
  f.world.Seconds(0.25);
  EXPECT_GT(group.Alpha(), 0.25f);
  EXPECT_LT(group.Alpha(), 1.0f);
  // Makes 0.55 s in all, just past the 0.5 s tweens; the later 0.5 s brings it to 1.05 s, past the
  // colour tween.
  f.world.Seconds(0.3);
  EXPECT_FLOAT_EQ(group.Alpha(), 0.25f);
  EXPECT_FLOAT_EQ(image.FillAmount(), 0.3f);
  EXPECT_FLOAT_EQ(slider.Value(), 0.8f);
  EXPECT_FLOAT_EQ(cam.FieldOfView(), 40);
  f.world.Seconds(0.5);
  EXPECT_EQ(image.GetColor(), Color::Red());
  EXPECT_FALSE(tw::IsTweening(image));
}

}  // namespace
}  // namespace eng::uitest
