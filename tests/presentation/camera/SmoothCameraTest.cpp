/*
 * Checks which preset of its list the target camera uses for a given camera state, and in which
 * kind of update it steps that preset. Rig builds a camera manager, a tagged player and a camera
 * holding the wanted number of counting presets, and runs the first frame only once all of these
 * are in place. The tests then change the state or the update type, run the world and compare the
 * call counts and the step lengths.
 */
#include "presentation/camera/SmoothCamera.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "engine/render/Camera.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "engine/time/Time.h"
#include "presentation/camera/FollowCameraProAxis.h"
#include "presentation/camera/SimpleFollow.h"

namespace {

// Counts its calls and the step length it was given.
class CountingState : public BaseCameraState {
 public:
  using BaseCameraState::BaseCameraState;
  int calls = 0;
  float lastStep = 0;
  void UpdateCamera(eng::Transform*, eng::Transform&, eng::Transform*, float deltaTime) override {
    ++calls;
    lastStep = deltaTime;
  }
};

struct Rig {
  eng::testing::TestWorld w;
  CameraManager* cameras = nullptr;
  SmoothCamera* camera = nullptr;
  std::vector<std::shared_ptr<CountingState>> presets;

  explicit Rig(int entries) {
    eng::Scene& scene = w.NewScene();
    cameras = &scene.CreateObject("CameraManager").AddComponent<CameraManager>();
    auto& player = scene.CreateObject("Player");
    player.SetTag("Player");
    auto& object = scene.CreateObject("TargetCamera");
    camera = &object.AddComponent<SmoothCamera>();
    camera->targetTag = "Player";
    for (int i = 0; i < entries; ++i) {
      presets.push_back(std::make_shared<CountingState>("Preset" + std::to_string(i)));
      // All entries name the same state, so a lookup by that field could not tell them apart and
      // only the position in the list can decide.
      camera->cameraStates.push_back(CameraStateInfo{presets.back(), CameraState::MainMenu});
    }
    w.Frames(1);
  }
};

TEST(SmoothCamera, TheCameraStateSelectsItsEntryByPositionWhateverTheEntriesSay) {
  Rig r(8);
  EXPECT_EQ(r.camera->cameraState, r.presets[0]);
  ASSERT_NE(r.camera->target.Get(), nullptr);
  EXPECT_EQ(r.camera->target->Owner().Name(), "Player");
  r.cameras->SetCameraState(CameraState::Tycoon);
  // The state's number is the index: Tycoon is 7, the last of eight entries.
  EXPECT_EQ(r.camera->cameraState, r.presets[7]);
  // Taken after the switch, so that only the calls of the next three frames are counted.
  const int before = r.presets[7]->calls;
  r.w.Frames(3);
  EXPECT_EQ(r.presets[7]->calls, before + 3);
  EXPECT_FLOAT_EQ(r.presets[7]->lastStep, r.w.Driver().Dt());
  EXPECT_EQ(r.w.Logs().Count(eng::LogLevel::Warning, "SmoothCamera"), 0) << r.w.Logs().Dump();
}

TEST(SmoothCamera, AStateWithoutAnEntryKeepsThePresetAndWarns) {
  Rig r(3);
  r.cameras->SetCameraState(CameraState::TreeView);
  ASSERT_EQ(r.camera->cameraState, r.presets[1]);
  r.cameras->SetCameraState(CameraState::Tycoon);
  // Three entries cover the states 0 to 2. State 7 lies beyond them, and the camera stays with the
  // tree view's preset instead of ending up with none.
  EXPECT_EQ(r.camera->cameraState, r.presets[1]);
  EXPECT_TRUE(r.w.Logs().Has(eng::LogLevel::Warning, "no preset for camera state 7"));
  EXPECT_EQ(r.w.Logs().Count(eng::LogLevel::Exception), 0);
  r.w.Frames(1);
}

TEST(SmoothCamera, AnEmptyListLeavesTheCameraWhereItIs) {
  Rig r(0);
  EXPECT_EQ(r.camera->cameraState, nullptr);
  r.camera->GetTransform().SetPosition({1, 2, 3});
  // With no entries there is no preset to step, and both the state change and the frames have to
  // cope with that without an exception.
  r.cameras->SetCameraState(CameraState::Tycoon);
  r.w.Frames(5);
  EXPECT_EQ(r.camera->GetTransform().Position(), (eng::Vec3{1, 2, 3}));
  EXPECT_EQ(r.w.Logs().Count(eng::LogLevel::Exception), 0);
}

TEST(SmoothCamera, FixedAndLateStepsRunOnlyWhenAsked) {
  Rig r(1);
  r.camera->updateType = UpdateType::FixedUpdate;
  const int before = r.presets[0]->calls;
  r.w.Seconds(1);
  const int fixedSteps = r.presets[0]->calls - before;
  // The number of fixed steps in a second is left open; what matters is that they happen and carry
  // the fixed step length.
  EXPECT_GT(fixedSteps, 0);
  EXPECT_FLOAT_EQ(r.presets[0]->lastStep, eng::Time::FixedDeltaTime());
  r.camera->updateType = UpdateType::LateUpdate;
  const int lateBefore = r.presets[0]->calls;
  r.w.Frames(4);
  // Exactly one call per frame also shows that the fixed steps no longer reach the preset.
  EXPECT_EQ(r.presets[0]->calls, lateBefore + 4);
}

}  // namespace
