/*
 * Checks what a level's environment does to the scene as it starts and as the game state changes:
 * the follow camera's zoom, the visibility of the ground and the merging of scenery meshes. Rig
 * adds the state machine, the camera manager and the follow camera before it builds the
 * environment, then runs two frames so that the start steps have taken effect. The tests compare
 * the result with the values Rig set beforehand.
 */
#include "presentation/screen/PerLevelProperties.h"

#include <gtest/gtest.h>

#include <memory>

#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/scene/BuildLevelEnvironment.h"
#include "tests/presentation/StateMachineRig.h"

namespace {

using S = GameStates;

struct Rig {
  eng::testing::TestWorld w;
  GameStateManager* states = nullptr;
  CameraFollow* follow = nullptr;
  LevelEnvironmentObjects* level = nullptr;
  // Owns the environment's record, which can be filled in only after the scene exists; level is a
  // plain pointer to the same object.
  std::unique_ptr<LevelEnvironmentObjects> built;

  explicit Rig(CameraTypes type) {
    eng::Scene& scene = w.NewScene();
    states = &presentationtest::AddStateMachine(scene);
    // The camera type is chosen before the first frame, since the level decides by it whether to
    // touch the zoom.
    scene.CreateObject("CameraManager").AddComponent<CameraManager>().CameraType = type;
    follow = &scene.CreateObject("FollowCamera").AddComponent<CameraFollow>();
    // Known starting values: if the level leaves the camera alone, the range stays 10 to 20 and
    // the zoom 0.9.
    follow->ConfigureZoom(10, 20);
    follow->Zoom(0.9f);
    built = std::make_unique<LevelEnvironmentObjects>(BuildLevelEnvironment(scene));
    level = built.get();
    w.Frames(2);
  }
};

TEST(PerLevelProperties, WithTheFreeCameraTheLevelSetsTheZoomRangeAndZoom) {
  Rig r(CameraTypes::FREE_CAMERA);
  const auto& zoom = *r.level->properties.Properties;
  EXPECT_FLOAT_EQ(r.follow->ZoomMin(), zoom.CameraZoomMinValue);
  EXPECT_FLOAT_EQ(r.follow->ZoomMax(), zoom.CameraZoomMaxValue);
  EXPECT_FLOAT_EQ(r.follow->ZoomOutCurrentValue(), 0.35f);
  EXPECT_EQ(r.level->properties._cameraFollow.Get(), r.follow);
}

TEST(PerLevelProperties, WithTheTargetCameraTheZoomIsLeftAlone) {
  Rig r(CameraTypes::TARGET_CAMERA);
  EXPECT_FLOAT_EQ(r.follow->ZoomMin(), 10);
  EXPECT_FLOAT_EQ(r.follow->ZoomMax(), 20);
  EXPECT_FLOAT_EQ(r.follow->ZoomOutCurrentValue(), 0.9f);
}

TEST(PerLevelProperties, TheGroundIsHiddenInTheVillageViewOnly) {
  Rig r(CameraTypes::FREE_CAMERA);
  ASSERT_EQ(r.states->GetCurrentGameState(), S::TREE_VIEW);
  EXPECT_TRUE(r.level->ground.ActiveSelf());
  // Enters TYCOON three times and leaves it for a different view each time. The step from
  // ROLL_DICE to ADMINISTRATIVE_VIEW checks that the ground stays visible between two other views.
  for (S state :
       {S::TYCOON, S::MAP_VIEW, S::TYCOON, S::ROLL_DICE, S::ADMINISTRATIVE_VIEW, S::TYCOON, S::TREE_VIEW}) {
    r.states->ChangeState(state);
    EXPECT_EQ(r.level->ground.ActiveSelf(), state != S::TYCOON) << GameStateFactory::Name(state);
  }
}

TEST(PerLevelProperties, TheScenerysMeshesAreMergedPerMaterial) {
  Rig r(CameraTypes::FREE_CAMERA);
  eng::Transform& scenery = r.level->scenery.GetTransform();
  ASSERT_NE(scenery.Find("Hedge_Combined"), nullptr);
  ASSERT_NE(scenery.Find("Stone_Combined"), nullptr);
  // A merged piece is switched off but stays in the scene; if it remained active it would be drawn
  // a second time along with the combined mesh.
  EXPECT_FALSE(scenery.Find("HedgeNorthWest")->Owner().ActiveSelf());
  EXPECT_EQ(scenery.Find("Hedge_Combined")->Owner().GetComponent<eng::MeshFilter>()->mesh->VertexCount(),
            4 * 8);
}

}  // namespace
