/*
 * Puts a TweenAnimation component on scene objects, fills in its fields and checks the tween built
 * from them. The fields have to be set before the next world frame, because that is the start step
 * in which an auto-playing component builds its tween. After that the tween runs with the world's
 * frames, and the tests read transforms, captured locals or the warning log. Rebuild makes a tween
 * from the current fields at a later time.
 */
#include "engine/tween/TweenAnimation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"
#include "engine/tween/Tw.h"

namespace eng {
namespace {

TEST(TweenAnimation, AutoPlayBuildsAtTheStartStepAndRaisesOnComplete) {
  testing::TestWorld w;
  SceneObject& obj = w.NewScene().CreateObject("Logo");
  auto& anim = obj.AddComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::Scale;
  anim.endValue = {2, 2, 2};
  anim.duration = 0.5f;
  anim.ease = Ease::Linear;
  anim.loops = 2;
  anim.loopType = LoopType::Yoyo;
  int completes = 0;
  anim.onComplete.AddListener([&] { ++completes; });
  w.Frames(1);  // start step: tween built and playing, first advance next frame
  EXPECT_TRUE(anim.CurrentTween().IsPlaying());
  // Each of the two loops lasts 0.5 s. The scale goes from 1 to 2 in the first and back to 1 in
  // the second, and the event is raised once, after both.
  w.Seconds(0.5);
  EXPECT_NEAR(obj.GetTransform().LocalScale().x, 2.0f, 1e-5f);
  w.Seconds(0.5);
  EXPECT_NEAR(obj.GetTransform().LocalScale().x, 1.0f, 1e-5f);
  EXPECT_EQ(completes, 1);
}

TEST(TweenAnimation, RebuildThenPlayRewindAndRestart) {
  testing::TestWorld w;
  Scene& scene = w.NewScene();
  SceneObject& obj = scene.CreateObject("Tab");
  SceneObject& other = scene.CreateObject("Opener");
  auto& anim = obj.AddComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::LocalMove;
  anim.endValue = {0, 120, 0};
  anim.isRelative = true;
  anim.duration = 0.25f;
  anim.autoPlay = false;
  // Keeps the finished tween, which Rewind, Restart and the final KillById still need.
  anim.autoKill = false;
  anim.id = "tab";
  anim.targetOverride = other.GetTransform();
  w.Frames(1);
  EXPECT_FALSE(anim.CurrentTween().IsActive());
  anim.Rebuild();
  w.Seconds(0.5);
  EXPECT_EQ(other.GetTransform().LocalPosition().y, 0.0f);  // built paused
  anim.Play();
  w.Seconds(0.25);
  EXPECT_NEAR(other.GetTransform().LocalPosition().y, 120.0f, 1e-4f);
  EXPECT_EQ(obj.GetTransform().LocalPosition().y, 0.0f);
  // Rewind writes the start value at once, so no frame has to pass before the check.
  anim.Rewind();
  EXPECT_NEAR(other.GetTransform().LocalPosition().y, 0.0f, 1e-4f);
  anim.Restart();
  w.Seconds(0.25);
  EXPECT_NEAR(other.GetTransform().LocalPosition().y, 120.0f, 1e-4f);
  EXPECT_EQ(tw::KillById(std::string("tab")), 1);
}

TEST(TweenAnimation, CustomKindAndDestroyKillsTheTween) {
  testing::TestWorld w;
  Scene& scene = w.NewScene();
  SceneObject& obj = scene.CreateObject("Bar");
  auto& anim = obj.AddComponent<TweenAnimation>();
  float fill = 0.0f;
  anim.kind = TweenAnimationKind::Custom;
  anim.duration = 1.0f;
  anim.customBuilder = [&fill](TweenAnimation& a) {
    return tw::To([&fill] { return fill; }, [&fill](float v) { fill = v; }, 1.0f, a.duration);
  };
  int completes = 0;
  anim.onComplete.AddListener([&] { ++completes; });
  w.Frames(1);
  w.Seconds(0.5);
  EXPECT_GT(fill, 0.0f);
  // Destroyed halfway through the 1 s tween. The fill must stay below 1 and the event silent
  // although another full second passes.
  Destroy(obj);
  w.Seconds(1.0);
  EXPECT_LT(fill, 1.0f);
  EXPECT_EQ(completes, 0);
}

TEST(TweenAnimation, CustomBuilderCompletionRunsBeforeTheSceneEvent) {
  testing::TestWorld w;
  auto& anim = w.NewScene().CreateObject("Fill").AddComponent<TweenAnimation>();
  std::vector<std::string> order;
  float v = 0.0f;
  anim.kind = TweenAnimationKind::Custom;
  anim.duration = 0.25f;
  // The builder sets its own completion callback, and the component has to add its event behind
  // that one instead of replacing it.
  anim.customBuilder = [&](TweenAnimation& a) {
    return tw::To([&v] { return v; }, [&v](float x) { v = x; }, 1.0f, a.duration).OnComplete([&] {
      order.push_back("builder");
    });
  };
  anim.onComplete.AddListener([&] { order.push_back("event"); });
  w.Frames(1);
  w.Seconds(0.25);
  EXPECT_EQ(order, (std::vector<std::string>{"builder", "event"}));
}

TEST(TweenAnimation, MissingBuilderOrRectIsReportedNotCrashing) {
  testing::TestWorld w;
  SceneObject& obj = w.NewScene().CreateObject("Plain");
  auto& anim = obj.AddComponent<TweenAnimation>();
  anim.kind = TweenAnimationKind::SizeDelta;
  w.Frames(1);
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, "rect transform"));
  anim.kind = TweenAnimationKind::Custom;
  // Picks up the changed kind. With no builder there is nothing to play, so Play must cope with an
  // inactive tween.
  anim.Rebuild();
  anim.Play();
  EXPECT_TRUE(w.Logs().Has(LogLevel::Warning, "custom kind without a builder"));
  EXPECT_FALSE(anim.CurrentTween().IsActive());
}

}  // namespace
}  // namespace eng
