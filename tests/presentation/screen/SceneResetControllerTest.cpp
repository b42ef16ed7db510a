/*
 * Checks that a SceneResetController hears the reset event of the registered level manager and
 * stops listening once it is destroyed. Levels raises that event from RetryLevel, and PanelReset
 * counts its reactions. The manager is registered before the first frame so that the controllers
 * find it when they start, and it is unregistered before it goes out of scope.
 */
#include "presentation/screen/SceneResetController.h"

#include <gtest/gtest.h>

#include "engine/scene/Scene.h"
#include "engine/testing/TestWorld.h"
#include "tests/presentation/StateMachineRig.h"

namespace {

class Levels : public ILevelManager {
 public:
  eng::Event<> reset;
  int LevelNumber() const override { return 1; }
  void NextLevel() override {}
  void RetryLevel() override { reset.Raise(); }
  eng::Event<>* OnResetScene() override { return &reset; }
};

class PanelReset : public SceneResetController {
 public:
  int resets = 0;
  // Does not call the base, so the panel adds nothing to the warnings counted below.
  void OnSceneReset() override { ++resets; }
};

TEST(SceneResetController, ADerivedReactionRunsOnEveryReloadAndTheBaseOnlyWarns) {
  eng::testing::TestWorld w;
  Levels levels;
  ILevelManager::Register(&levels);
  eng::Scene& scene = w.NewScene();
  presentationtest::AddStateMachine(scene);
  auto& panel = scene.CreateObject("Panel").AddComponent<PanelReset>();
  auto& bare = scene.CreateObject("Bare").AddComponent<SceneResetController>();
  w.Frames(1);
  levels.RetryLevel();
  levels.RetryLevel();
  EXPECT_EQ(panel.resets, 2);
  // Two reloads with one controller that lacks a reaction of its own give two warnings.
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning, "has no reaction to a level reset"), 2);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Exception) + w.Logs().Count(eng::LogLevel::Error), 0);

  // levels is declared after the world and so destroyed before it. The controllers therefore have
  // to go first, with a frame for the destruction to take effect, or they would stay subscribed to
  // an event that is gone.
  eng::Destroy(bare.Owner());
  eng::Destroy(panel.Owner());
  w.Frames(1);
  EXPECT_FALSE(levels.reset.HasListeners());
  ILevelManager::Unregister(&levels);
}

TEST(SceneResetController, WithoutALevelManagerNothingIsHeard) {
  eng::testing::TestWorld w;
  eng::Scene& scene = w.NewScene();
  presentationtest::AddStateMachine(scene);
  scene.CreateObject("Panel").AddComponent<PanelReset>();
  // With no manager registered the controllers must start quietly, without a warning.
  w.Frames(2);
  EXPECT_EQ(w.Logs().Count(eng::LogLevel::Warning), 0) << w.Logs().Dump();
}

}  // namespace
