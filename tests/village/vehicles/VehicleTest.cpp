// The village movers' driving: following a route, turning, stopping behind
// traffic and the release of two movers that block each other, the tutorial's
// fixed speeds, the earning texts and the animation hook.
#include "village/vehicles/Vehicle.h"

#include <gtest/gtest.h>

#include "core/neighbours/IIncomeManager.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorController.h"
#include "tests/presentation/labels/TextPool.h"
#include "tests/village/tutorial/HandCartWatchFake.h"
#include "tests/village/vehicles/Street.h"
#include "village/vehicles/TwoConstantValueAnimationController.h"

namespace {

using S = GameStates;

constexpr float kStep = 10.0f / 64;  // speed 10, one frame of 1/64 s

TEST(Vehicle, DrivesStraightToEachPointAndLandsOnIt) {
  Street s;
  Waypoint& a = s.roads.Add("A", {0, 0, 0});
  // B is 0.05 past the seventh step, C 0.1 aside from where the cart then stands.
  Waypoint& b = s.roads.Add("B", {7 * kStep + 0.05f, 0, 0});
  Waypoint& c = s.roads.Add("C", {7 * kStep, 0, 0.1f});
  RecordingCart& cart = s.AddCart("Cart", {0, 0, 0});
  cart.Speed = 10;
  s.Start();
  EXPECT_FALSE(cart.GetComponent<eng::Collider>()->Enabled()) << "parked until a route comes";

  cart.SetPath(Street::RouteOf({&a, &b, &c}));
  EXPECT_TRUE(cart.GetComponent<eng::Collider>()->Enabled());
  EXPECT_EQ(cart.finalWaypoint.Get(), &c);
  s.w.Frames(1);
  EXPECT_EQ(cart.reached, std::vector<int>{1}) << "the route starts where the cart stands";
  EXPECT_EQ(cart.currentWaypoint.Get(), &a);
  s.w.Frames(3);
  EXPECT_NEAR(cart.X(), 3 * kStep, 1e-5f);
  EXPECT_EQ(cart.currentWaypoint.Get(), &b);
  s.w.Frames(3);
  EXPECT_NEAR(cart.X(), 6 * kStep, 1e-5f);
  EXPECT_EQ(cart.reached, std::vector<int>{1});
  s.w.Frames(1);  // 0.05 short is within 0.1: the point counts as reached
  EXPECT_EQ(cart.X(), 7 * kStep);
  EXPECT_EQ(cart.reached, (std::vector<int>{1, 2}));
  s.w.Frames(1);  // less than a step from C: lands on it
  EXPECT_EQ(cart.GetTransform().Position(), c.Position());
  EXPECT_EQ(cart.reached, (std::vector<int>{1, 2, 3}));

  // A finished route stays as it is until the next one.
  s.w.Frames(10);
  EXPECT_EQ(cart.currentIndex, 3);
  EXPECT_EQ(cart.finalWaypoint.Get(), &c);
  EXPECT_EQ(cart.reached.size(), 3u);
  EXPECT_EQ(cart.GetTransform().Position(), c.Position());

  // A route of one point (1.098 away): straight there, and the end of the
  // route on arrival.
  cart.SetPath(Street::RouteOf({&a}));
  s.w.Frames(6);
  EXPECT_EQ(cart.reached.size(), 3u);
  s.w.Frames(1);
  EXPECT_NEAR(eng::Vec3::Distance(cart.GetTransform().Position(), a.Position()), 0, 0.1f);
  EXPECT_EQ(cart.reached.back(), 1);

  cart.SetPath({});
  EXPECT_EQ(cart.finalWaypoint.Get(), nullptr);
  EXPECT_EQ(cart.currentIndex, 0);
  s.w.Frames(2);
  EXPECT_EQ(cart.reached.size(), 4u);
}

TEST(Vehicle, OutsideTheVillageViewItDrivesAtHalfSpeed) {
  Street s;
  Waypoint& a = s.roads.Add("A", {0, 0, 0});
  Waypoint& b = s.roads.Add("B", {50, 0, 0});
  RecordingCart& cart = s.AddCart("Cart", {0, 0, 0});
  cart.Speed = 10;
  s.Start();
  s.core.states.ChangeState(S::MAP_VIEW);
  cart.SetPath(Street::RouteOf({&a, &b}));
  s.w.Frames(9);
  EXPECT_NEAR(cart.X(), 8 * kStep / 2, 1e-5f);
}

TEST(Vehicle, TurnsTowardTheNextPointByItsTurningRate) {
  struct Case {
    float rotationSpeed;
    float degreesLeft;  // after one turning step
  };
  for (const Case& c : {Case{40, 90 * (1 - 40.0f / 64)}, Case{100, 0}, Case{0, 90}}) {
    Street s;
    Waypoint& a = s.roads.Add("A", {0, 0, 0});
    Waypoint& b = s.roads.Add("B", {10, 0, 0});
    RecordingCart& cart = s.AddCart("Cart", {0, 0, 0}, {0, 0, 1});
    cart.RotationSpeed = c.rotationSpeed;
    s.Start();
    cart.SetPath(Street::RouteOf({&a, &b}));
    s.w.Frames(1);
    const float left = eng::Quat::Angle(cart.GetTransform().Rotation(), eng::Quat::LookRotation({1, 0, 0}));
    EXPECT_NEAR(left, c.degreesLeft, 0.05f) << c.rotationSpeed;
  }

  // No turn toward a point that is (almost) where the cart stands.
  Street s;
  Waypoint& a = s.roads.Add("A", {0, 0, 0});
  Waypoint& b = s.roads.Add("B", {0.000001f, 0, 0});
  RecordingCart& cart = s.AddCart("Cart", {0, 0, 0}, {0, 0, 1});
  s.Start();
  cart.SetPath(Street::RouteOf({&a, &b}));
  s.w.Frames(1);
  EXPECT_EQ(cart.GetTransform().Rotation(), eng::Quat::LookRotation({0, 0, 1}));
}

// A cart driving east toward a parked one whose box begins at x 4; its ray of
// 3 sees it from x 1 on (the eighth frame).
struct Queue : Street {
  Waypoint& a = roads.Add("A", {0, 0, 0});
  Waypoint& far = roads.Add("Far", {40, 0, 0});
  RecordingCart& cart = AddCart("Cart", {0, 0, 0});
  RecordingCart& parked = AddCart("Parked", {5, 0, 0}, {0, 0, 1});
  Queue() {
    cart.Speed = 10;
    Start();
    parked.EnableCollider(true);  // a mover with no route yet keeps its collider off
    cart.SetPath(RouteOf({&a, &far}));
  }
};

TEST(Vehicle, StopsOnceBehindTrafficAndGoesOnWhenTheWayIsClear) {
  Queue q;
  q.w.Frames(7);
  EXPECT_EQ(q.cart.stops, 0);
  q.w.Frames(1);
  EXPECT_EQ(q.cart.stops, 1);
  EXPECT_TRUE(q.cart.isStopped);
  EXPECT_EQ(q.cart.HitVehicle.Get(), &q.parked);
  const float stoppedAt = q.cart.X();
  q.w.Frames(20);
  EXPECT_EQ(q.cart.stops, 1) << "one stop however long it waits";
  EXPECT_EQ(q.cart.X(), stoppedAt);

  q.parked.GetTransform().SetPosition({5, 0, 30});
  q.w.Frames(1);
  EXPECT_FALSE(q.cart.isStopped);
  EXPECT_EQ(q.cart.continues, 1);
  EXPECT_EQ(q.cart.HitVehicle.Get(), nullptr);
  EXPECT_EQ(q.cart.X(), stoppedAt) << "it moves again from the next frame";
  q.w.Frames(1);
  EXPECT_NEAR(q.cart.X(), stoppedAt + kStep, 1e-5f);
  EXPECT_EQ(q.cart.continues, 1);
}

TEST(Vehicle, OnlyTheNearestHitCountsAndOnlyTrafficStops) {
  // An untagged wall from x 3 to 3.5 hides the parked cart behind it until
  // the cart's ray starts inside the wall.
  Queue q;
  q.AddBox("Wall", {3.25f, 0, 0}, {0.5f, 4, 4}, false);
  q.w.Frames(20);
  EXPECT_LT(q.cart.X(), 3);
  EXPECT_EQ(q.cart.stops, 0);
  q.w.Frames(1);
  EXPECT_EQ(q.cart.stops, 1);

  // A stop object tagged "Traffic" stops it like a mover; no mover to name.
  Queue gate;
  gate.parked.GetTransform().SetPosition({5, 0, 30});
  gate.AddBox("GateStop", {5, 0, 0}, {2, 4, 4}, true);
  gate.w.Frames(8);
  EXPECT_EQ(gate.cart.stops, 1);
  EXPECT_EQ(gate.cart.HitVehicle.Get(), nullptr);
}

TEST(Vehicle, WhileForceStoppedNothingMovesAndTheTrafficRuleIsQuiet) {
  Queue q;
  q.w.Frames(8);
  ASSERT_TRUE(q.cart.isStopped);
  q.cart.SetForceStop(true);
  q.parked.GetTransform().SetPosition({5, 0, 30});
  q.w.Frames(10);
  EXPECT_TRUE(q.cart.isStopped) << "keeps its last value";
  EXPECT_EQ(q.cart.continues, 0);
  q.cart.SetForceStop(false);
  q.w.Frames(1);
  EXPECT_EQ(q.cart.continues, 1);

  const float x = q.cart.X();
  q.cart.SetForceStop(true);
  q.w.Frames(5);
  EXPECT_EQ(q.cart.X(), x);
}

TEST(Vehicle, TwoMoversThatSeeEachOtherBothKeepMoving) {
  Street s;
  Waypoint& west = s.roads.Add("West", {-40, 0, 0});
  Waypoint& east = s.roads.Add("East", {40, 0, 0});
  Waypoint& a = s.roads.Add("A", {0, 0, 0});
  Waypoint& b = s.roads.Add("B", {8, 0, 0});
  RecordingCart& first = s.AddCart("First", {0, 0, 0}, {1, 0, 0});
  RecordingCart& second = s.AddCart("Second", {8, 0, 0}, {-1, 0, 0});
  first.Speed = second.Speed = 10;
  s.Start();
  first.SetPath(Street::RouteOf({&a, &east}));
  second.SetPath(Street::RouteOf({&b, &west}));
  // The one that sees the other first stops for a frame; from the frame in
  // which both see each other, each check releases the other.
  while (first.stops == 0 || second.stops == 0) s.w.Frames(1);
  s.w.Frames(1);
  for (int frame = 1; frame <= 3; ++frame) {
    const float x1 = first.X(), x2 = second.X();
    const int stops1 = first.stops, goes1 = first.continues, stops2 = second.stops, goes2 = second.continues;
    s.w.Frames(1);
    EXPECT_NEAR(first.X(), x1 + kStep, 1e-5f) << frame;
    EXPECT_NEAR(second.X(), x2 - kStep, 1e-5f) << frame;
    EXPECT_EQ(first.stops, stops1 + 1);
    EXPECT_EQ(first.continues, goes1 + 1);
    EXPECT_EQ(second.stops, stops2 + 1);
    EXPECT_EQ(second.continues, goes2 + 1);
  }
  EXPECT_LT(first.X(), second.X()) << "still apart: the rays, not the boxes, met";
}

TEST(Vehicle, TouchingTrafficReleasesAMoverThatWaitsOnItButNeverStops) {
  Street s;
  RecordingCart& first = s.AddCart("First", {0, 0, 0}, {-1, 0, 0});
  RecordingCart& second = s.AddCart("Second", {1.5f, 0, 0}, {1, 0, 0});  // the boxes overlap
  s.Start();
  first.EnableCollider(true);
  second.EnableCollider(true);
  // The second waits on the first; its own traffic check is held off.
  second.HitVehicle = &first;
  second.isStopped = true;
  second.ForceStop = true;
  s.w.Frames(3);
  EXPECT_EQ(first.HitVehicle.Get(), &second);
  EXPECT_FALSE(second.isStopped);
  EXPECT_GE(second.continues, 1);
  EXPECT_FALSE(first.isStopped);
  EXPECT_EQ(first.stops, 0);
  EXPECT_EQ(second.stops, 0);
}

TEST(Vehicle, WhileThePlayerWatchesTheHandCartEveryMoverDrivesAtTheTutorialsSpeed) {
  Street s;
  HandCartWatchFake tutorial;
  Waypoint& a = s.roads.Add("A", {0, 0, 0});
  Waypoint& b = s.roads.Add("B", {100, 0, 0});
  RecordingCart& cart = s.AddCart("Cart", {0, 0, 0});
  cart.Speed = 3;
  cart.RotationSpeed = 40;
  s.Start();
  EXPECT_EQ(cart.GetSpeedForCurrentState(), 3);
  EXPECT_EQ(cart.GetRotationSpeedForCurrentState(), 40);
  tutorial.Watch(true);
  EXPECT_EQ(cart.GetSpeedForCurrentState(), 35);
  EXPECT_EQ(cart.GetRotationSpeedForCurrentState(), 5);
  cart.SetPath(Street::RouteOf({&a, &b}));
  s.w.Frames(3);
  EXPECT_NEAR(cart.X(), 2 * 35.0f / 64, 1e-4f);

  s.core.states.ChangeState(S::MAP_VIEW);
  EXPECT_EQ(cart.GetSpeedForCurrentState(), 0);
  EXPECT_EQ(cart.GetRotationSpeedForCurrentState(), 5);
  const float x = cart.X();
  s.w.Frames(5);
  EXPECT_EQ(cart.X(), x) << "stands still outside the village view";
}

TEST(Vehicle, AnEarningShowsOverTheMoverAndAgainWhileABoostIsOn) {
  struct Boost : IIncomeManager {
    float boost = 1;
    int GetIncomePerSecond() const override { return 0; }
    float GetIncomeBoost() const override { return boost; }
  };
  Street s;
  TextPool pool(s.scene, 4);
  RecordingCart& cart = s.AddCart("Cart", {10, 0, 5});
  s.Start();
  Boost income;
  IIncomeManager::Register(&income);

  const auto shown = [&] { return 4 - pool.idle.size(); };
  cart.ShowEarningText(250, 30);
  s.w.Seconds(0.5);
  ASSERT_EQ(shown(), 1u) << "no boost: one text";
  eng::SceneObject& text = *s.w.Find("IncomeText0");
  EXPECT_EQ(text.GetComponentInChildren<eng::TextLabel>(true)->Text(), "<color=#4BD421>250</color>");
  EXPECT_NEAR(text.GetTransform().Position().x, 10 + 15, 1e-4f);

  income.boost = 2;
  cart.ShowEarningText(250, 12);
  EXPECT_EQ(shown(), 2u);
  eng::SceneObject& main = *s.w.Find("IncomeText1");
  EXPECT_NEAR(main.GetTransform().Position().y, 12, 1e-4f) << "12 up the cart's up direction";
  s.w.Seconds(0.45);
  ASSERT_EQ(shown(), 3u) << "the boost's text follows";
  eng::SceneObject& boosted = *s.w.Find("IncomeText2");
  EXPECT_EQ(boosted.GetComponentInChildren<eng::TextLabel>(true)->Text(), "<color=#BF36F3>250</color>");
  EXPECT_NEAR(boosted.GetTransform().EulerAngles().x, 2, 1e-3f);
  IIncomeManager::Unregister(&income);
}

TEST(Vehicle, TheAnimationHookPlaysMoveOnGoAndIdleOnStop) {
  Street s;
  RecordingCart& cart = s.AddCart("Cart", {0, 0, 0});
  eng::SceneObject& visual = s.scene.CreateObject("Visual", &cart.GetTransform());
  auto& animator = visual.AddComponent<eng::Animator>();
  auto controller = std::make_shared<eng::AnimatorController>("Cart");
  controller->AddState("Idle");
  controller->AddState("Move");
  animator.controller = controller;
  auto& hook = visual.AddComponent<TwoConstantValueAnimationController>();
  s.Start();
  EXPECT_EQ(hook._parentVehicle.Get(), &cart);
  animator.ClearHistory();
  cart.OnContinue();
  cart.OnStopped();
  const auto plays = animator.Calls("Play");
  ASSERT_EQ(plays.size(), 2u);
  EXPECT_EQ(plays[0].name, "Move");
  EXPECT_EQ(plays[1].name, "Idle");

  hook.SetEnabled(false);
  cart.OnContinue();
  EXPECT_EQ(animator.Calls("Play").size(), 2u);
  EXPECT_EQ(s.w.Logs().Count(eng::LogLevel::Error), 0) << s.w.Logs().Dump();
}

}  // namespace
