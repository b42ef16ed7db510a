/*
 * Covers picking the main camera, round trips between world and screen, and the screen and quality
 * settings that rendering reads. CameraRig gives a tilted, tagged camera on the default 1080 by
 * 1920 screen, so the axes of the camera and the world differ and mixed-up axes show. Screen and
 * Quality are reached through static calls, with a rig built first in those tests.
 */
#include <gtest/gtest.h>

#include <memory>

#include "engine/platform/DeviceServices.h"
#include "engine/render/Camera.h"
#include "engine/render/Quality.h"
#include "engine/render/Screen.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

namespace eng {
namespace {

struct CameraRig {
  testing::TestWorld world;
  Camera* cam = nullptr;
  explicit CameraRig(bool ortho = false) {
    Scene& s = world.NewScene();
    SceneObject& o = s.CreateObject("Main Camera");
    o.SetTag("MainCamera");
    cam = &o.AddComponent<Camera>();
    cam->SetOrthographic(ortho);
    o.GetTransform().SetPosition({3, 10, -5});
    o.GetTransform().SetEulerAngles({40, 30, 0});
    world.Frames(1);
  }
};

void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-3f) {
  EXPECT_NEAR(a.x, b.x, eps);
  EXPECT_NEAR(a.y, b.y, eps);
  EXPECT_NEAR(a.z, b.z, eps);
}

TEST(Camera, ScreenCentreCastsAlongForward) {
  // Pixel (540, 960) is the centre of the default screen. The loop builds a new rig per projection
  // type, as the centre ray must follow the forward axis in both.
  for (bool ortho : {false, true}) {
    CameraRig rig(ortho);
    ASSERT_EQ(Camera::Main(), rig.cam);
    const Ray ray = rig.cam->ScreenPointToRay({540, 960, 0});
    ExpectNear(ray.direction, rig.cam->GetTransform().Forward());
  }
}

TEST(Camera, TheMainCameraIsTheFirstMadeOfTheLiveTaggedOnesAsTheyComeAndGo) {
  testing::TestWorld world;
  Scene& s = world.NewScene();
  const auto make = [&](const char* name, const char* tag) -> Camera& {
    SceneObject& o = s.CreateObject(name);
    o.SetTag(tag);
    return o.AddComponent<Camera>();
  };
  // Made before the tagged cameras, so once it gets the tag later it must take the lead from
  // Second.
  Camera& untagged = make("Untagged", "Untagged");
  Camera& first = make("First", "MainCamera");
  Camera& second = make("Second", "MainCamera");
  world.Frames(1);
  EXPECT_EQ(Camera::Main(), &first);
  // Deactivating, disabling and retagging are checked without running a frame: Main() must reflect
  // them immediately. The two Destroy steps below run a frame before looking.
  first.Owner().SetActive(false);
  EXPECT_EQ(Camera::Main(), &second);
  second.SetEnabled(false);
  EXPECT_EQ(Camera::Main(), nullptr);
  // Shown again, the first made leads whatever the order it came back in.
  second.SetEnabled(true);
  first.Owner().SetActive(true);
  EXPECT_EQ(Camera::Main(), &first);
  first.Owner().SetTag("Untagged");
  EXPECT_EQ(Camera::Main(), &second);
  untagged.Owner().SetTag("MainCamera");
  EXPECT_EQ(Camera::Main(), &untagged);
  Destroy(untagged.Owner());
  world.Frames(1);
  EXPECT_EQ(Camera::Main(), &second);
  // This destroys the camera component and not its object, which keeps its tag; a tag without a
  // live camera does not count.
  Destroy(second);
  world.Frames(1);
  EXPECT_EQ(Camera::Main(), nullptr);
}

TEST(Camera, WorldToScreenAndBackRoundTripsAtTheSameDepth) {
  for (bool ortho : {false, true}) {
    CameraRig rig(ortho);
    const Transform& t = rig.cam->GetTransform();
    // The extra offset moves the point off the view axis, so x and y take part in the round trip
    // as well as depth.
    const Vec3 world = t.Position() + t.Forward() * 12 + Vec3{1.5f, -0.5f, 0.25f};
    const Vec3 screen = rig.cam->WorldToScreenPoint(world);
    EXPECT_GT(screen.z, 0);
    ExpectNear(rig.cam->ScreenToWorldPoint(screen), world);
    // The point in front of the camera's centre lands on the screen centre.
    const Vec3 centre = rig.cam->WorldToScreenPoint(t.Position() + t.Forward() * 7);
    EXPECT_NEAR(centre.x, 540, 1e-2);
    EXPECT_NEAR(centre.y, 960, 1e-2);
    EXPECT_NEAR(centre.z, 7, 1e-4);
  }
}

TEST(Screen, SizeAndSafeAreaComeFromTheConfiguration) {
  CameraRig rig;
  EXPECT_EQ(Screen::Width(), 1080);
  EXPECT_EQ(Screen::Height(), 1920);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1080, 1920));
  EXPECT_FLOAT_EQ(rig.cam->Aspect(), 1080.0f / 1920.0f);
  // Until this call the safe area is the full screen. Once set, it is not rescaled or clipped,
  // even when the new resolution is smaller.
  Screen::SetSafeArea({0, 60, 1080, 1800});
  Screen::SetResolution(720, 1280);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 60, 1080, 1800));  // a notch area stays as set
  // Constructing a second DeviceServices makes it the current one, so Screen reads its size and
  // its full-screen safe area.
  DeviceServices other(DeviceConfig{1242, 2688});
  EXPECT_EQ(Screen::Width(), 1242);
  EXPECT_EQ(Screen::SafeArea(), Rect(0, 0, 1242, 2688));
}

TEST(Quality, LevelsByNameAndRenderScale) {
  CameraRig rig;
  EXPECT_EQ(Quality::Names().size(), 4u);
  EXPECT_EQ(Quality::Level(), 2);
  Quality::SetLevel(0);
  EXPECT_EQ(Quality::Level(), 0);
  Quality::SetLevel(3);
  EXPECT_EQ(Quality::Level(), 3);
  // Four names make 0 to 3 the valid levels, and 9 leaves the level at the last of them.
  Quality::SetLevel(9);
  EXPECT_EQ(Quality::Level(), 3);
  // The pipeline is returned by reference, so the write is seen by the next call.
  Quality::ActivePipeline().renderScale = 0.75f;
  EXPECT_FLOAT_EQ(Quality::ActivePipeline().renderScale, 0.75f);
}

}  // namespace
}  // namespace eng
