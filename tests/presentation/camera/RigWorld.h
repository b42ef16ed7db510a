#pragma once
// The game scene's core and presentation objects in a test world (a new
// game, started), with helpers to enter views, to put tappable tiles on the
// ground and to stand in for the advertising banner.
#include <gtest/gtest.h>

#include <string>

#include "core/neighbours/IBannerAdManager.h"
#include "core/scene/BuildCoreObjects.h"
#include "engine/physics/BoxCollider.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/scene/BuildPresentationObjects.h"

namespace rigtest {

// The advertising banner, shown until told otherwise (add it to an object).
class FakeBanner : public eng::Component, public IBannerAdManager {
 public:
  bool shown = true;
  bool IsBannerActive() const override { return shown; }
  void OnCreate() override { Register(*this, *this); }
};

class RigWorld : public ::testing::Test {
 protected:
  eng::testing::TestWorld w;
  eng::testing::UiActions ui{w.Driver()};
  eng::Scene& scene = w.NewScene("GameScene");
  CoreObjects core = BuildCoreObjects(scene);
  PresentationObjects view = BuildPresentationObjects(scene, core);
  CameraParentController& rig = view.cameraRig;
  CameraFollow& follow = view.followCamera;
  InputManager& input = view.camera.input;

  void SetUp() override { w.Frames(1); }

  // Changes the game state through the state machine and lets the view's breathing end.
  void Enter(GameStates state) {
    core.states.ChangeState(state);
    Settle();
  }
  void Settle() { w.Seconds(0.5); }

  eng::Vec3 RigPosition() const { return rig.GetTransform().Position(); }
  float V() const { return follow.ZoomOutCurrentValue(); }
  bool CanCameraMove() const { return *CameraManager::CanCameraMove; }

  // A flat box with a collider on the ground at `position`, which rays from the camera hit.
  eng::SceneObject& Tile(const std::string& name, eng::Vec3 position) {
    eng::SceneObject& o = scene.CreateObject(name);
    o.GetTransform().SetPosition(position);
    o.AddComponent<eng::BoxCollider>().size = {20, 2, 20};
    return o;
  }
  // Where the main camera shows a world point.
  eng::Vec2 ScreenOf(eng::Vec3 world) const {
    const eng::Vec3 s = view.camera.mainCamera.WorldToScreenPoint(world);
    return {s.x, s.y};
  }
};

}  // namespace rigtest
