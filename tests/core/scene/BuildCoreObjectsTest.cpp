#include "core/scene/BuildCoreObjects.h"

#include <gtest/gtest.h>

#include <memory>

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "core/state/RemoteConfig.h"
#include "engine/storage/Prefs.h"
#include "engine/testing/TestWorld.h"

namespace {

using S = GameStates;

// What a new game reads of the camera (the presentation's rig is not part of
// the core).
class Rig : public eng::Component, public SaveLoadController::IFreeCameraRig {
 public:
  // The first test looks for this number in the new game's settings, which shows that the rig was
  // really read.
  float MoveFactor() const override { return 0.7f; }
};
class Follow : public eng::Component, public SaveLoadController::IFreeCameraFollow {
 public:
  eng::Vec3 PositionOffset() const override { return {}; }
  eng::Vec3 Angles() const override { return {}; }
  float Speed() const override { return 0.1f; }
};
class Preset : public eng::Asset, public SaveLoadController::ITargetCameraState {
 public:
  Preset() : eng::Asset("Preset") {}
  eng::Vec3 PosOffset() const override { return {}; }
  eng::Vec3 LookOffset() const override { return {}; }
  float FollowSpeed() const override { return 4; }
  float LookSpeed() const override { return 10; }
};

// The camera parts must exist before BuildCoreObjects is called, because the options hand them to
// the save controller.
CoreObjects Build(eng::testing::TestWorld& w) {
  eng::Scene& scene = w.NewScene("GameScene");
  auto& camera = scene.CreateObject("Camera");
  CoreObjectsOptions options;
  options.save.cameraRig = eng::Ref<eng::Component>(&camera.AddComponent<Rig>());
  options.save.followCamera = eng::Ref<eng::Component>(&camera.AddComponent<Follow>());
  options.save.targetCameraState = std::make_shared<Preset>();
  return BuildCoreObjects(scene, options);
}

// Warnings are left out: a run may warn and still count as free of faults.
int Faults(eng::testing::TestWorld& w) {
  return w.Logs().Count(eng::LogLevel::Error) + w.Logs().Count(eng::LogLevel::Exception);
}

GameStates State() {
  return GameStateManager::Instance()->GetCurrentGameState();
}

TEST(BuildCoreObjects, NewGameRunsAMinuteInTheMainMenu) {
  eng::testing::TestWorld w;
  CoreObjects core = Build(w);
  w.Seconds(60);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
  EXPECT_EQ(State(), S::MAIN_MENU);
  ASSERT_TRUE(GlobalVariables::GameData.Get());
  // Pointer comparison: the published save and the controller's own must be one object, or changes
  // made through one would not reach the other.
  EXPECT_EQ(GlobalVariables::GameData.Get(), core.save.controller._gameData);
  EXPECT_FLOAT_EQ(GlobalVariables::GameData.Get()->Settings->FreeCameraMoveFactor, 0.7f);
  EXPECT_TRUE(w.DataFileExists("GameData.yarv")) << "the periodic save ran";
  EXPECT_TRUE(w.DataFileExists("Inventory.yarv"));
  EXPECT_FALSE(core.time.IsTimePlaying) << "no game time in the main menu";
  EXPECT_NE(core.data.GetIntData("PostReward"), nullptr);
}

TEST(BuildCoreObjects, SaveControllerStepsComeFirst) {
  eng::testing::TestWorld w;
  // Must be stored before Build, since the group is picked up during the creation step.
  eng::Prefs::SetInt("AB_Key", 2);
  CoreObjects core = Build(w);
  w.Frames(1);
  // Creation: the stored group reached the tables before they chose their container.
  EXPECT_EQ(core.data.AbGroup(), 2);
  EXPECT_EQ(core.data.Data, core.data.Containers.at(2));
  // Start: the save was published before the tables' start step counted the session.
  ASSERT_TRUE(GlobalVariables::GameData.Get());
  // A count of 1 proves the order: a start step that ran before the save was published would have
  // had nothing to count in.
  EXPECT_EQ(GlobalVariables::GameData.Get()->progressData->totalSessionCount, 1);
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

TEST(BuildCoreObjects, WithoutBootSceneTheRemoteDefaultsAreCreated) {
  eng::testing::TestWorld w;
  // Guards the test itself: with a config already present, finding one later would prove nothing.
  ASSERT_FALSE(GlobalVariables::RemoteConfig.Get());
  CoreObjects core = Build(w);
  w.Frames(1);
  ASSERT_TRUE(GlobalVariables::RemoteConfig.Get());
  EXPECT_EQ(core.data.AbGroup(), 0);
  EXPECT_FALSE(w.Logs().Has(eng::LogLevel::Warning, "no remote config"));
}

TEST(BuildCoreObjects, SavedFamilyEntersTheTreeViewAndTimeRuns) {
  eng::testing::TestWorld w;
  Build(w);
  w.Frames(1);
  // A single node is enough for the next start to treat the family as saved.
  GlobalVariables::GameData.Get()->Family->Nodes->push_back(std::make_shared<NodeData>());
  w.Restart(60);  // the quit step saves the family
  // The restarted world needs its scene built again; only what was written to disk carries over.
  CoreObjects core = Build(w);
  w.Frames(1);
  EXPECT_EQ(State(), S::MAIN_MENU);
  w.Frames(1);
  EXPECT_EQ(State(), S::TREE_VIEW) << "one frame after the start";
  EXPECT_TRUE(core.time.IsTimePlaying) << "TimeManager follows the general state event";
  // Taken once the tree view is entered, so the gain measured below comes from the minute that
  // follows.
  const auto start = GlobalVariables::GameData.Get()->Time->CurrentDate;
  w.Seconds(60);
  EXPECT_EQ(State(), S::TREE_VIEW);
  EXPECT_GT(GlobalVariables::GameData.Get()->Time->CurrentDate.Ticks(), start.Ticks()) << "the calendar ran";
  EXPECT_EQ(Faults(w), 0) << w.Logs().Dump();
}

}  // namespace
