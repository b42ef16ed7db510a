// The target camera's behaviour presets, each driven once per frame at
// 60 frames a second the way the target camera drives the one in use.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "engine/math/Quat.h"
#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "presentation/camera/FollowCamera.h"
#include "presentation/camera/FollowCameraPro.h"
#include "presentation/camera/FollowCameraProAxis.h"
#include "presentation/camera/FollowRotatorCamera.h"
#include "presentation/camera/SimpleFollow.h"
#include "presentation/camera/SmoothCameraRotate.h"

namespace {

// Plays the part of the target camera: once per frame it hands its preset the target, its own
// transform, the pivot and the frame time. The preset must be set before the first update because
// it is used without a check, whereas an unset target reaches the preset as null.
class PresetDriver : public eng::Component {
 public:
  std::shared_ptr<BaseCameraState> preset;
  eng::Ref<eng::Transform> target;
  eng::Ref<eng::Transform> pivot;
  void OnUpdate() override {
    preset->UpdateCamera(target.Get(), GetTransform(), pivot.Get(), eng::Time::DeltaTime());
  }
};

// The expected values below are written in sixtieths, so the world has to step by exactly that.
eng::testing::TestWorldOptions SixtyFps() {
  eng::testing::TestWorldOptions o;
  o.dt = 1.0f / 60;
  return o;
}

// A target camera with a pivot below it and the lens below the pivot, driven by one preset. The
// plain pointers refer to objects in the scene of `w` and are valid only while it lives. Without a
// target, `target` stays null.
struct Rig {
  eng::testing::TestWorld w{SixtyFps()};
  eng::Transform* camera = nullptr;
  eng::Transform* pivot = nullptr;
  eng::Camera* lens = nullptr;
  eng::Transform* target = nullptr;
  PresetDriver* driver = nullptr;

  explicit Rig(std::shared_ptr<BaseCameraState> preset, bool withTarget = true) {
    eng::Scene& scene = w.NewScene();
    auto& cameraObject = scene.CreateObject("TargetCamera");
    auto& pivotObject = scene.CreateObject("Pivot", &cameraObject.GetTransform());
    lens = &scene.CreateObject("Lens", &pivotObject.GetTransform()).AddComponent<eng::Camera>();
    camera = &cameraObject.GetTransform();
    pivot = &pivotObject.GetTransform();
    driver = &cameraObject.AddComponent<PresetDriver>();
    driver->preset = std::move(preset);
    driver->pivot = pivot;
    if (withTarget) {
      target = &scene.CreateObject("Player").GetTransform();
      driver->target = target;
    }
  }
};

TEST(CameraStates, FieldOfViewEasesBackBySixtiethOfTheRemainingWayPerFrame) {
  auto preset = std::make_shared<SimpleFollow>();
  Rig r(preset);
  r.lens->SetFieldOfView(90);
  r.w.Frames(1);  // creation, start and the first update
  // 90 - 30 / 60 = 89.5 after the first frame, then 89.5 - 29.5 / 60 = 89.008. The steps shrink
  // because each one is a share of what remains.
  float expected = 90 + (60 - 90) / 60.0f;
  EXPECT_NEAR(r.lens->FieldOfView(), expected, 1e-4);
  for (int i = 0; i < 3; ++i) {
    r.w.Frames(1);
    expected += (60 - expected) / 60.0f;
    EXPECT_NEAR(r.lens->FieldOfView(), expected, 1e-4);
  }
  EXPECT_FLOAT_EQ(preset->currentFOV, r.lens->FieldOfView());
  // Toward the wide angle at a quarter per second while changeFOV.
  preset->changeFOV = true;
  const float before = r.lens->FieldOfView();
  r.w.Frames(1);
  // A quarter per second is 0.25 / 60 = 1/240 of the remaining way in one frame.
  EXPECT_NEAR(r.lens->FieldOfView(), before + (90 - before) * 0.25f / 60, 1e-4);
}

TEST(CameraStates, AxisFollowOnXAndZKeepsTheCameraHeight) {
  auto preset = std::make_shared<FollowCameraProAxis>();
  // Y is left out of the mask, so the camera must stay at height 25 although the target is at 0.
  preset->_axis = AxisMask::X | AxisMask::Z;
  preset->posOffset = {0, 2, -6};
  Rig r(preset);
  r.camera->SetPosition({0, 25, 0});
  r.target->SetPosition({40, 0, -20});
  r.w.Frames(1);
  // One step of 4/60 of the way on x and z.
  EXPECT_NEAR(r.camera->Position().x, 40 * 4 / 60.0f, 1e-3);
  EXPECT_NEAR(r.camera->Position().z, -20 * 4 / 60.0f, 1e-3);
  // Each frame leaves 14/15 of the way, so after 300 frames practically nothing remains.
  r.w.Seconds(5);
  EXPECT_NEAR(r.camera->Position().x, 40, 1e-2);
  EXPECT_NEAR(r.camera->Position().z, -20, 1e-2);
  EXPECT_FLOAT_EQ(r.camera->Position().y, 25);
  // The offset goes to the pivot's local position, not to the camera itself, which is why the
  // camera can stand right at the target's x and z.
  EXPECT_NEAR(eng::Vec3::Distance(r.pivot->LocalPosition(), preset->posOffset), 0, 1e-2);
}

TEST(CameraStates, ProFollowStopsOneUnitShortAndTakesTheTargetsRotation) {
  auto preset = std::make_shared<FollowCameraPro>();
  Rig r(preset);
  r.target->SetPosition({0, 0, 30});
  // The target lies straight ahead on z but is turned by 90 degrees. A camera that looked at it
  // would keep a yaw of 0, so the two behaviours can be told apart.
  r.target->SetRotation(eng::Quat::Euler(0, 90, 0));
  r.w.Seconds(5);
  EXPECT_NEAR(eng::Vec3::Distance(r.camera->Position(), r.target->Position()), 1, 1e-2);
  EXPECT_NEAR(eng::Quat::Angle(r.camera->Rotation(), r.target->Rotation()), 0, 0.1);
}

TEST(CameraStates, FollowLooksAtTheTargetOnTheHorizontalPlaneOnly) {
  auto preset = std::make_shared<FollowCamera>();
  preset->followSpeed = 0;  // stays where it is, turning only
  Rig r(preset);
  // Seen from the origin, (10, 10) on the ground is a yaw of 45 degrees. The height of 50 would
  // add a steep pitch if it were not left out.
  r.target->SetPosition({10, 50, 10});
  r.w.Seconds(3);
  EXPECT_NEAR(eng::Quat::Angle(r.camera->Rotation(), eng::Quat::Euler(0, 45, 0)), 0, 0.1);
  // Straight above the camera: no horizontal direction, no turn.
  const eng::Quat before = r.camera->Rotation();
  r.target->SetPosition({0, 80, 0});
  r.w.Frames(10);
  EXPECT_NEAR(eng::Quat::Angle(r.camera->Rotation(), before), 0, 1e-3);
}

TEST(CameraStates, OrbitEasesItsPitchAndTurnsAtItsSpeed) {
  auto preset = std::make_shared<FollowRotatorCamera>();
  preset->rotateSpeed = 30;
  preset->rotateOffset = {20, 0, 0};
  Rig r(preset);
  r.target->SetPosition({5, 0, 5});
  r.w.Seconds(2);
  EXPECT_NEAR(preset->xValue, 20, 0.05);
  // 30 degrees a second for 2 s is 60. One frame is half a degree, so the tolerance allows for a
  // single frame more or less.
  EXPECT_NEAR(r.camera->LocalEulerAngles().y, 60, 0.6);
  EXPECT_NEAR(eng::Vec3::Distance(r.camera->Position(), r.target->Position()), 0, 0.01);
}

TEST(CameraStates, SmoothRotateSitsBehindAndAboveTheTargetAndNeedsOne) {
  auto preset = std::make_shared<SmoothCameraRotate>();
  {
    // With no target the preset must leave the camera untouched. The block ends this world before
    // the second rig builds its own.
    Rig lonely(std::make_shared<SmoothCameraRotate>(), false);
    lonely.camera->SetPosition({1, 2, 3});
    lonely.w.Seconds(1);
    EXPECT_EQ(lonely.camera->Position(), (eng::Vec3{1, 2, 3}));
  }
  Rig r(preset);
  r.target->SetPosition({0, 1, 0});
  r.target->SetRotation(eng::Quat::Euler(0, 90, 0));  // facing +x
  r.w.Seconds(10);
  const eng::Vec3 p = r.camera->Position();
  // Facing +x, the target has its back towards -x: 10 units behind gives x = -10, and 5 units
  // above its height of 1 gives y = 6.
  EXPECT_NEAR(p.x, -10, 0.05);
  EXPECT_NEAR(p.y, 6, 0.05);
  EXPECT_NEAR(p.z, 0, 0.05);
  const eng::Vec3 toTarget = (r.target->Position() - p).Normalized();
  EXPECT_NEAR(eng::Vec3::Distance(r.camera->Forward(), toTarget), 0, 1e-3);
}

}  // namespace
