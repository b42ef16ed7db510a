/*
 * Checks two camera helpers in small scenes: one turns an object towards the main camera, the
 * other copies one camera's position and projection to another. Both tests place a camera, step
 * frames and read the result from the transform or the overlay camera. The synchronizer also
 * depends on a static switch shared by its instances, which the test turns back on before it ends.
 */
#include <gtest/gtest.h>

#include "engine/render/Camera.h"
#include "engine/testing/TestWorld.h"
#include "presentation/input/CameraSynchronizer.h"
#include "presentation/input/LookAtCamera.h"

namespace {

TEST(LookAtCamera, FacesTheMainCameraOrReportsThatThereIsNone) {
  {
    // This world has its own scope, so it is gone before the one with a camera is created.
    eng::testing::TestWorld w;
    w.NewScene().CreateObject("Label").AddComponent<LookAtCamera>();
    w.Frames(1);
    EXPECT_EQ(w.Logs().Count(eng::LogLevel::Error,
                             "LookAtCamera failed: No camera in the scene is tagged 'MainCamera'."),
              1);
  }
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  auto& cam = scene.CreateObject("Camera");
  cam.SetTag("MainCamera");
  cam.AddComponent<eng::Camera>();
  cam.GetTransform().SetPosition({0, 10, -10});
  auto& label = scene.CreateObject("Label");
  auto& look = label.AddComponent<LookAtCamera>();
  // Activate is called on a hidden object: it turns at once, but appears only in a later frame, so
  // the wrong orientation is never shown.
  label.SetActive(false);
  w.Frames(1);
  look.Activate();
  // The label sits at the origin, so the direction to the camera equals the camera's position.
  // Comparing the angle ignores the difference in length.
  EXPECT_NEAR(eng::Vec3::Angle(label.GetTransform().Forward(), eng::Vec3{0, 10, -10}), 0, 0.01);
  EXPECT_FALSE(label.ActiveSelf());
  w.Frames(2);
  EXPECT_TRUE(label.ActiveSelf()) << "shown one frame later";
}

TEST(CameraSynchronizer, CopiesTheFollowedCameraUnlessAShakeHoldsIt) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  auto& main = scene.CreateObject("Main").AddComponent<eng::Camera>();
  auto& overlayObject = scene.CreateObject("Overlay");
  auto& overlay = overlayObject.AddComponent<eng::Camera>();
  overlayObject.AddComponent<CameraSynchronizer>()._cameraToFollow = &main;
  main.GetTransform().SetPosition({1, 2, 3});
  main.SetOrthographic(true);
  main.SetOrthographicSize(7);
  w.Frames(1);
  EXPECT_EQ(overlayObject.GetTransform().Position(), (eng::Vec3{1, 2, 3}));
  EXPECT_TRUE(overlay.Orthographic());
  EXPECT_FLOAT_EQ(overlay.OrthographicSize(), 7);

  *CameraSynchronizer::SyncEnabled = false;
  // With syncing off the move must not reach the overlay, which keeps 1, 2, 3 until the switch is
  // turned on again.
  main.GetTransform().SetPosition({4, 5, 6});
  w.Frames(1);
  EXPECT_EQ(overlayObject.GetTransform().Position(), (eng::Vec3{1, 2, 3}));
  *CameraSynchronizer::SyncEnabled = true;
  // Changes the projection as well, so the next frame has to copy the mode and the field of view
  // along with the overdue position.
  main.SetOrthographic(false);
  main.SetFieldOfView(42);
  w.Frames(1);
  EXPECT_EQ(overlayObject.GetTransform().Position(), (eng::Vec3{4, 5, 6}));
  EXPECT_FALSE(overlay.Orthographic());
  EXPECT_FLOAT_EQ(overlay.FieldOfView(), 42);
}

}  // namespace
