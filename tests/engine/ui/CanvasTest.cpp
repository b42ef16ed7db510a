/*
 * Checks for several resolutions how a canvas scaler turns the screen size into a scale factor,
 * and that the canvas rect, an icon's place on screen and the hit test agree with it.
 */
#include <gtest/gtest.h>

#include "engine/render/Screen.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/UiReach.h"
#include "tests/engine/ui/UiFixture.h"

namespace eng::uitest {
namespace {

TEST(Canvas, OverlaySpansTheScreenOverTheScaleFactorWithItsOriginAtTheCentre) {
  struct Case {
    int width, height;
    float match;
    float scale;
  };
  // Match 0 scales by width against 1080 and match 1 by height against 1920, so 540 x 1920 gives
  // 540 / 1080 = 0.5 or 1920 / 1920 = 1.
  const Case cases[] = {{1080, 1920, 0, 1}, {2160, 3840, 0, 2}, {540, 1920, 0, 0.5f}, {540, 1920, 1, 1}};
  for (const auto& c : cases) {
    UiFixture f;
    f.Device().Screen().SetResolution(c.width, c.height);
    auto& scaler = f.canvas->AddComponent<CanvasScaler>();
    scaler.matchWidthOrHeight = c.match;
    SceneObject& icon = f.ImageBox("Icon", nullptr, {100, 0}, {50, 50});
    f.world.Frames(1);
    auto& canvas = *f.canvas->GetComponent<Canvas>();
    EXPECT_FLOAT_EQ(canvas.ScaleFactor(), c.scale);
    const Rect r = UiFixture::RectOf(*f.canvas).GetRect();
    EXPECT_FLOAT_EQ(r.width, c.width / c.scale);
    EXPECT_FLOAT_EQ(r.height, c.height / c.scale);
    const Vec2 centre = ScreenCenterOf(icon);
    // The icon's offset is in canvas units, so at scale 2 its 100 become 200 pixels.
    EXPECT_FLOAT_EQ(centre.x, c.width / 2.0f + 100 * c.scale);
    EXPECT_FLOAT_EQ(centre.y, c.height / 2.0f);
    EXPECT_EQ(EventSystem::Current().RaycastTop(centre).object, &icon);
  }
}

}  // namespace
}  // namespace eng::uitest
