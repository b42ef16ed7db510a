#pragma once
// The game scene's core and presentation objects in a test world (a new
// game, started), with helpers to enter views and to stand in for the
// world's ray test and the advertising banner.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/neighbours/IBannerAdManager.h"
#include "core/scene/BuildCoreObjects.h"
#include "engine/testing/TestWorld.h"
#include "engine/testing/UiActions.h"
#include "presentation/camera/CameraManager.h"
#include "presentation/camera/ScreenRaycast.h"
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

  // The world's ray test answers with `pick(screen point)`: the object there, or null.
  void PickWith(std::function<eng::SceneObject*(eng::Vec2)> pick) {
    eng::Camera& camera = view.camera.mainCamera;
    ScreenRaycast::SetCaster(
        [&camera, pick](const eng::Ray& ray, float, eng::LayerMask) -> std::optional<ScreenRayHit> {
          const eng::Vec3 s = camera.WorldToScreenPoint(ray.origin);
          eng::SceneObject* o = pick({s.x, s.y});
          if (!o) return std::nullopt;
          return ScreenRayHit{o, o->GetTransform().Position()};
        });
  }
};

}  // namespace rigtest
