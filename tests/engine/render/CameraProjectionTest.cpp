/*
 * Compares camera projection, its inverse, screen rays and renderer culling with values computed
 * by hand. Rig sets the resolution and places a camera at a known pose, then runs a frame before
 * the test queries it. Projection cases go from camera-local point to world, to screen and back.
 * The visibility tests put renderers around the view and ask first about one camera, then about
 * the whole set of enabled cameras.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/render/Mesh.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

void ExpectNear(Vec3 a, Vec3 b, float eps) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

// The pose set here is repeated as a constant in World() and in the expected values of the tests,
// so moving the camera means changing those as well. The fovOrSize argument is a vertical angle in
// degrees for perspective and half the view height for orthographic.
struct Rig {
  testing::TestWorld world;
  Camera* cam = nullptr;
  Rig(bool ortho, float fovOrSize, int w, int h, float yaw) {
    Screen::SetResolution(w, h);
    SceneObject& o = world.NewScene().CreateObject("Main Camera");
    o.SetTag("MainCamera");
    cam = &o.AddComponent<Camera>();
    cam->SetOrthographic(ortho);
    if (ortho) {
      cam->SetOrthographicSize(fovOrSize);
    } else {
      cam->SetFieldOfView(fovOrSize);
    }
    o.GetTransform().SetPosition({1, 2, -10});
    o.GetTransform().SetEulerAngles({0, yaw, 0});
    world.Frames(1);
  }
  // A point given in the camera's own axes (x right, y up, z ahead).
  Vec3 World(Vec3 local, float yaw) const {
    const Vec3 p{1, 2, -10};
    // Any yaw other than 0 is treated as 90. Local (4, -1, 12) then becomes (1 + 12, 2 - 1, -10 -
    // 4) = (13, 1, -14).
    return yaw == 0 ? p + local : p + Vec3{local.z, local.y, -local.x};  // yaw 90: ahead is +x, right is -z
  }
};

// Screen points worked out by hand: x = (lx / (z tan(fov/2) aspect) / 2 + 1/2) w,
// y = (ly / (z tan(fov/2)) / 2 + 1/2) h; orthographic with size s: lx / (s aspect), ly / s.
TEST(CameraProjection, OffCentrePointsMatchHandComputedValues) {
  struct Case {
    const char* name;
    bool ortho;
    float fovOrSize;
    int w, h;
    float yaw;
    Vec3 local;
    Vec3 screen;
  };
  // In the second case tan(45°) is 1 and the aspect 0.5625, so x = (-3 / (8 * 0.5625) / 2 + 0.5) *
  // 1080 = 180 and y = (-4 / 8 / 2 + 0.5) * 1920 = 480. The third screen component is the depth
  // ahead of the camera.
  const Case cases[] = {
      {"fov 60 portrait", false, 60, 1080, 1920, 0, {1.5f, 2, 10}, {789.4153f, 1292.5538f, 10}},
      {"fov 90 portrait, left and low", false, 90, 1080, 1920, 0, {-3, -4, 8}, {180, 480, 8}},
      {"fov 60 landscape, turned", false, 60, 800, 600, 90, {4, -1, 12}, {573.2051f, 256.6987f, 12}},
      {"orthographic 5 portrait", true, 5, 1080, 1920, 0, {1.5f, -2, 7}, {828, 576, 7}},
      {"orthographic 3 landscape, turned", true, 3, 800, 600, 90, {-2.5f, 1, 4}, {150, 400, 4}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rig rig(c.ortho, c.fovOrSize, c.w, c.h, c.yaw);
    const Vec3 world = rig.World(c.local, c.yaw);
    ExpectNear(rig.cam->WorldToScreenPoint(world), c.screen, 2e-2f);
    // The depth in z is what makes the inverse possible, as a pixel alone gives just a ray.
    // Tolerances differ because the first check is in pixels and this one in world units.
    ExpectNear(rig.cam->ScreenToWorldPoint(c.screen), world, 1e-3f);
    // The ray through that screen point starts on the near plane and passes through the point.
    const Ray ray = rig.cam->ScreenPointToRay(c.screen);
    const Vec3 toPoint = world - ray.origin;
    EXPECT_NEAR(Vec3::Dot(toPoint.Normalized(), ray.direction), 1, 1e-5f);
    // Measured along the forward axis rather than along the ray, the start is the near distance of
    // 0.3, even for off-centre pixels.
    EXPECT_NEAR(Vec3::Dot(ray.origin - Vec3{1, 2, -10}, rig.cam->GetTransform().Forward()), 0.3f, 1e-4f);
  }
}

TEST(CameraProjection, RayDirectionsThroughScreenPoints) {
  {
    Rig rig(false, 60, 1080, 1920, 0);
    // A quarter of the width and three quarters of the height give -0.5 and 0.5 in view units.
    // Scaled by tan(30°), and x by the aspect too, this is (-0.1624, 0.2887, 1) before
    // normalising.
    ExpectNear(rig.cam->ScreenPointToRay({270, 1440, 0}).direction, {-0.154145f, 0.274035f, 0.949286f},
               1e-5f);
  }
  {
    Rig rig(false, 90, 800, 600, 90);
    // Local (2/3, -1/3, 2/3) turned a quarter about y.
    ExpectNear(rig.cam->ScreenPointToRay({700, 150, 0}).direction, {2 / 3.0f, -1 / 3.0f, -2 / 3.0f}, 1e-5f);
  }
  {
    Rig rig(true, 5, 1080, 1920, 0);
    const Ray ray = rig.cam->ScreenPointToRay({0, 1920, 0});  // top-left corner
    ExpectNear(ray.direction, {0, 0, 1}, 1e-6f);
    // Half the view is 5 high and 5 * 0.5625 = 2.8125 wide, so the corner is that far left of x =
    // 1 and at y = 2 + 5. The near plane puts z at -10 + 0.3.
    ExpectNear(ray.origin, {1 - 2.8125f, 7, -9.7f}, 1e-4f);
  }
}

TEST(CameraProjection, RenderersKnowWhetherTheCameraSeesThem) {
  Rig rig(false, 60, 1080, 1920, 0);
  Scene& scene = rig.world.Engine().Scenes().CreateScene("Props", true);
  auto mesh = std::make_shared<Mesh>("Cube");
  // Two opposite corners are enough here, since visibility is tested on bounds and these span a
  // unit cube.
  mesh->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  auto place = [&](const char* name, Vec3 p) -> MeshRenderer& {
    SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(p);
    o.AddComponent<MeshFilter>().mesh = mesh;
    return o.AddComponent<MeshRenderer>();
  };
  // The camera at (1, 2, -10) looks along +z; at 10 ahead its view spans x ±3.25, y ±5.77.
  MeshRenderer& ahead = place("Ahead", {1, 2, 0});
  // Its left side is 3.1 from the axis, within the 3.25 half width. Right starts at 4.0 and stays
  // outside even at its far face.
  MeshRenderer& edge = place("Edge", {1 + 3.6f, 2, 0});  // centre outside, one side still inside
  MeshRenderer& right = place("Right", {1 + 4.5f, 2, 0});
  MeshRenderer& above = place("Above", {1, 2 + 7, 0});
  MeshRenderer& behind = place("Behind", {1, 2, -12});
  MeshRenderer& far = place("Far", {1, 2, 995});
  MeshRenderer& masked = place("Masked", {1, 2, 0});
  masked.Owner().SetLayer(9);
  SceneObject& so = scene.CreateObject("Sprite");
  so.GetTransform().SetPosition({1, 2, 0});
  auto& sprite = so.AddComponent<SpriteRenderer>();
  sprite.sprite = std::make_shared<Sprite>("Flag", Vec2{200, 100});
  scene.FinishBuild();
  // Clears bit 9 alone, so Masked disappears while Ahead, at the same position, stays visible.
  rig.cam->SetCullingMask(~(1 << 9));
  rig.world.Frames(1);
  EXPECT_TRUE(ahead.IsVisibleFrom(*rig.cam));
  EXPECT_TRUE(edge.IsVisibleFrom(*rig.cam));
  EXPECT_FALSE(right.IsVisibleFrom(*rig.cam));
  EXPECT_FALSE(above.IsVisibleFrom(*rig.cam));
  EXPECT_FALSE(behind.IsVisibleFrom(*rig.cam));
  EXPECT_FALSE(far.IsVisibleFrom(*rig.cam));
  EXPECT_FALSE(masked.IsVisibleFrom(*rig.cam));
  EXPECT_TRUE(sprite.IsVisibleFrom(*rig.cam));
  // The sprite is 200 pixels wide and measures 2 units, which is 100 pixels per unit.
  EXPECT_NEAR(sprite.WorldBounds().Size().x, 2, 1e-5f);
  ahead.SetEnabled(false);
  EXPECT_FALSE(ahead.IsVisibleFrom(*rig.cam));
}

// The object is 49 units to the side of the main camera, far outside its view, so a true
// IsVisible() can come just from the second camera 28 units above it.
TEST(CameraProjection, ARendererIsVisibleWhenAnyEnabledCameraSeesIt) {
  Rig rig(false, 60, 1080, 1920, 0);
  Scene& scene = rig.world.Engine().Scenes().CreateScene("Props", true);
  auto mesh = std::make_shared<Mesh>("Cube");
  mesh->vertices = {{-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f}};
  SceneObject& o = scene.CreateObject("FarRight");
  o.GetTransform().SetPosition({50, 2, 0});
  o.AddComponent<MeshFilter>().mesh = mesh;
  auto& renderer = o.AddComponent<MeshRenderer>();
  // A second, untagged camera looking at it from above.
  SceneObject& second = scene.CreateObject("Overview");
  Camera& overview = second.AddComponent<Camera>();
  second.GetTransform().SetPosition({50, 30, 0});
  second.GetTransform().SetEulerAngles({90, 0, 0});
  scene.FinishBuild();
  rig.world.Frames(1);
  EXPECT_FALSE(renderer.IsVisibleFrom(*rig.cam));
  EXPECT_TRUE(renderer.IsVisible()) << "the overview camera sees it";
  // No frame runs between these switches, so they must take effect at once. Each one is restored
  // before the next is tried, which leaves a single cause for each false result.
  overview.SetEnabled(false);
  EXPECT_FALSE(renderer.IsVisible()) << "a disabled camera sees nothing";
  overview.SetEnabled(true);
  second.SetActive(false);
  EXPECT_FALSE(renderer.IsVisible());
  second.SetActive(true);
  renderer.SetEnabled(false);
  EXPECT_FALSE(renderer.IsVisible());
}

}  // namespace
}  // namespace eng
