#include <gtest/gtest.h>

#include <vector>

#include "core/neighbours/IBuildingFinder.h"
#include "core/neighbours/ITutorialSubstep.h"
#include "tests/presentation/camera/RigWorld.h"

namespace rigtest {
namespace {

using S = GameStates;

// Stands in for a tutorial step. Both events are handed out by reference, so invoking the members
// calls whatever the camera manager has hooked to them.
class FakeSubstep : public eng::Component, public ITutorialSubstep {
 public:
  eng::SceneEvent<> started, completed;
  eng::SceneEvent<>& OnStartFunctions() override { return started; }
  eng::SceneEvent<>& OnCompleteFunctions() override { return completed; }
};

// Offers one worker to whoever asks for the village's first. It registers on creation, and the
// worker is read at each request, so it can be assigned after the component has been added.
class FakeBuildingFinder : public eng::Component, public IBuildingFinder {
 public:
  eng::Ref<eng::Transform> worker;
  eng::Transform* InitialWorker() const override { return worker.Get(); }
  IVillageBuilding* GetBuildingByType(BuildingType) override { return nullptr; }
  std::vector<IHouse*> Houses() override { return {}; }
  void OnCreate() override { Register(*this, *this); }
};

TEST_F(RigWorld, TheCameraStateFollowsTheViewsAndIsAnnouncedOnChange) {
  std::vector<CameraState> heard;
  CameraManager::OnCameraStateChange->Add([&](CameraState s) { heard.push_back(s); });
  // Six changes give three announcements. MAP_VIEW keeps the tree's camera state, and ROLL_DICE
  // keeps the village's, so going back to TYCOON announces nothing either.
  for (S state : {S::TREE_VIEW, S::MAP_VIEW, S::TYCOON, S::ROLL_DICE, S::TYCOON, S::LEVEL_FAIL})
    core.states.ChangeState(state);
  EXPECT_EQ(heard, (std::vector{CameraState::TreeView, CameraState::Tycoon, CameraState::Fail}));
  EXPECT_EQ(view.camera.cameras.CameraState(), CameraState::Fail);
}

TEST_F(RigWorld, FocusShortcutsMoveTheRigOntoMembers) {
  Enter(S::TREE_VIEW);
  CameraManager& cameras = view.camera.cameras;
  const eng::Vec3 start = RigPosition();
  cameras.FocusOnKing();
  w.Seconds(0.5);
  EXPECT_EQ(RigPosition(), start) << "no king, no move";

  eng::SceneObject& king = scene.CreateObject("King");
  // The king stands at height 3 so that the check can show the rig takes over only x and z and
  // keeps its own height.
  king.GetTransform().SetPosition({25, 3, -45});
  // The manager asks this function when it is told to focus, so a king created later is still
  // found.
  cameras.KingTransform = [&] { return &king.GetTransform(); };
  cameras.FocusOnKing();
  // After 0.35 s the move is over and camera input is free again.
  w.Seconds(0.35);
  EXPECT_EQ(RigPosition(), (eng::Vec3{25, start.y, -45}));
  EXPECT_TRUE(CanCameraMove());

  eng::SceneObject& heir = scene.CreateObject("Heir");
  heir.GetTransform().SetPosition({-5, 0, -85});
  cameras.FocusOnNode(heir.GetTransform());
  w.Seconds(0.35);
  EXPECT_EQ(RigPosition(), (eng::Vec3{-5, start.y, -85}));

  // No time passes before the check, so the lock is set within the call.
  cameras.RaiseCameraFocusBehaviour(king.GetTransform());
  EXPECT_FALSE(CanCameraMove()) << "a focus for a card locks camera input";
}

TEST_F(RigWorld, TheWorkerCloseUpFollowsTheVillageTutorialSteps) {
  Enter(S::TYCOON);
  CameraManager& cameras = view.camera.cameras;
  auto& steps = scene.CreateObject("TutorialSteps");
  auto& workerStep = steps.AddComponent<FakeSubstep>();
  auto& speedStep = steps.AddComponent<FakeSubstep>();
  cameras.WorkerFocusStep = &workerStep;
  cameras.SpeedUpgradeFocusStep = &speedStep;
  // The manager hooks the steps when it is enabled. It was enabled before these two were assigned,
  // so it has to be switched off and on again.
  cameras.SetEnabled(false);
  cameras.SetEnabled(true);  // hooks the steps it holds now

  eng::SceneObject& worker = scene.CreateObject("Worker");
  worker.AddComponent<FakeBuildingFinder>().worker = &worker.GetTransform();
  workerStep.started.Invoke();
  EXPECT_EQ(rig.FocusObject.Get(), &worker.GetTransform());
  workerStep.completed.Invoke();
  EXPECT_EQ(rig.FocusObject.Get(), nullptr);
  // Completing the step also rewrites the village's stored view, with the manager's own position
  // and a zoom of 0.7, so the village is next shown from there.
  EXPECT_EQ(rig._tycoonState.Position, cameras.GetTransform().Position());
  EXPECT_FLOAT_EQ(rig._tycoonState.Zoom, 0.7f);
  EXPECT_FLOAT_EQ(rig.TycoonZoomSaved(), 0.7f);

  // The height of 120 is there to be removed: completing the speed step sets y to 0 and keeps x
  // and z.
  rig.GetTransform().SetPosition({2010, 120, 5});
  speedStep.completed.Invoke();
  EXPECT_EQ(RigPosition(), (eng::Vec3{2010, 0, 5}));

  cameras.SetEnabled(false);
  // The event is raised again after disabling; a hook left behind would set the focus object once
  // more.
  workerStep.started.Invoke();
  EXPECT_EQ(rig.FocusObject.Get(), nullptr) << "unhooked while disabled";
}

TEST_F(RigWorld, TheCameraTypeSwitchesBetweenTheRigAndThePresetCamera) {
  CameraManager& cameras = view.camera.cameras;
  eng::SceneObject& preset = scene.CreateObject("TargetCamera");
  cameras.TargetCamera = &preset;
  // Exactly one of the two cameras may be active, so each switch is checked on both objects.
  cameras.ActivateDeactivateCamera(CameraTypes::TARGET_CAMERA);
  EXPECT_FALSE(rig.Owner().ActiveSelf());
  EXPECT_TRUE(preset.ActiveSelf());
  cameras.ActivateDeactivateCamera(CameraTypes::FREE_CAMERA);
  EXPECT_TRUE(rig.Owner().ActiveSelf());
  EXPECT_FALSE(preset.ActiveSelf());

  cameras.SetFOV(30, 1);
  // The field of view takes 1 s to change, so it is read just after that.
  w.Seconds(1.1);
  EXPECT_FLOAT_EQ(view.camera.mainCamera.FieldOfView(), 30);
}

TEST_F(RigWorld, EachViewShowsItsZoomSliderWhichFollowsAndSetsTheZoom) {
  CameraRigObjects& c = view.camera;
  // The order is map, tree, village, and the expected lists below follow it.
  auto shown = [&] {
    return std::vector{c.mapZoomSlider.Owner().ActiveSelf(), c.treeZoomSlider.Owner().ActiveSelf(),
                       c.tycoonZoomSlider.Owner().ActiveSelf()};
  };
  Enter(S::TREE_VIEW);
  EXPECT_EQ(shown(), (std::vector{false, true, false}));
  // The link works in both directions: a zoom of 0.8 moves the slider to 300, and setting the
  // slider to 150 brings the zoom to 0.2.
  follow.Zoom(0.8f);
  EXPECT_FLOAT_EQ(c.treeZoomSlider.Value(), 300) << "the slider shows the zoom offset";
  ASSERT_TRUE(ui.SetValue(c.treeZoomSlider, 150));
  EXPECT_NEAR(V(), 0.2f, 1e-4);

  Enter(S::TYCOON);
  EXPECT_EQ(shown(), (std::vector{false, false, true}));
  ASSERT_TRUE(ui.SetValue(c.tycoonZoomSlider, 455));
  EXPECT_NEAR(V(), 0.7f, 1e-4);
  // In the village the slider's zoom is also stored, so it is kept as the village's saved zoom.
  EXPECT_NEAR(rig.TycoonZoomSaved(), 0.7f, 1e-4);

  Enter(S::MAP_VIEW);
  EXPECT_EQ(shown(), (std::vector{true, false, false}));
  // A state that is none of the three views hides all the sliders.
  Enter(S::ROLL_DICE);
  EXPECT_EQ(shown(), (std::vector{false, false, false}));
}

TEST_F(RigWorld, VillageHiddenObjectsHideOnlyInTheVillage) {
  eng::SceneObject& trees = scene.CreateObject("MapForest");
  view.camera.villageHidden.cameraObjects.emplace_back(&trees);
  // The village is entered twice to show that the objects hide again after being shown, and PAUSE
  // shows that states other than the map bring them back as well.
  for (auto [state, active] :
       {std::pair{S::TYCOON, false}, {S::MAP_VIEW, true}, {S::TYCOON, false}, {S::PAUSE, true}}) {
    core.states.ChangeState(state);
    EXPECT_EQ(trees.ActiveSelf(), active) << GameStateFactory::Name(state);
  }
}

}  // namespace
}  // namespace rigtest
