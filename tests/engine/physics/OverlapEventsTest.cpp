#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneFunctions.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::physicstest {
namespace {

// Writes "enter Other", "stay Other", "exit Other", "contact Other" per call.
struct Recorder : Component {
  std::vector<std::string> calls;
  void OnTriggerEnter(Collider& c) override { calls.push_back("enter " + c.Owner().Name()); }
  void OnTriggerStay(Collider& c) override { calls.push_back("stay " + c.Owner().Name()); }
  void OnTriggerExit(Collider& c) override { calls.push_back("exit " + c.Owner().Name()); }
  void OnContactStay(Collider& c) override { calls.push_back("contact " + c.Owner().Name()); }
  int Count(const std::string& call) const {
    return static_cast<int>(std::count(calls.begin(), calls.end(), call));
  }
};

struct GateFixture : PhysicsFixture {
  BoxCollider& gate = Box("Gate", {0, 0, 0}, {2, 2, 2});
  SphereCollider& cart = Sphere("Cart", {-5, 0, 0});
  Rigidbody& body = Kinematic(cart);
  Recorder& atGate = gate.Owner().AddComponent<Recorder>();
  Recorder& atCart = cart.Owner().AddComponent<Recorder>();
  GateFixture() {
    gate.SetIsTrigger(true);
    world.Frames(1);
  }
  PhysicsWorld& Physics() { return PhysicsWorld::Current(); }
  // Moves the cart to x and runs frames until the next physics step has happened.
  void MoveAndStep(float x) {
    body.MovePosition({x, 0, 0});
    const long before = Physics().StepCount();
    world.Until([&] { return Physics().StepCount() > before; }, 1);
  }
};

TEST(OverlapEvents, TriggerGetsEnterOnceStayEveryStepAndExitOnce) {
  GateFixture f;
  f.MoveAndStep(0);
  EXPECT_EQ(f.atGate.calls, std::vector<std::string>{"enter Cart"});
  EXPECT_EQ(f.atCart.calls, std::vector<std::string>{"enter Gate"});
  const long inside = f.Physics().StepCount();
  f.world.Seconds(0.2);
  const long steps = f.Physics().StepCount() - inside;
  EXPECT_GE(steps, 9);
  EXPECT_EQ(f.atGate.Count("stay Cart"), steps);
  EXPECT_EQ(f.atGate.Count("enter Cart"), 1);
  f.MoveAndStep(5);
  EXPECT_EQ(f.atGate.calls.back(), "exit Cart");
  EXPECT_EQ(f.atCart.calls.back(), "exit Gate");
  f.world.Seconds(0.1);
  EXPECT_EQ(f.atGate.Count("exit Cart"), 1);
  EXPECT_EQ(f.atGate.Count("contact Cart"), 0);
}

TEST(OverlapEvents, ADestroyedOrDisabledColliderInsideGetsItsExitAtTheNextStep) {
  for (const char* how : {"destroy object", "destroy collider", "disable collider", "deactivate object"}) {
    SCOPED_TRACE(how);
    GateFixture f;
    f.MoveAndStep(0);
    const std::string what = how;
    if (what == "destroy object") Destroy(f.cart.Owner());
    if (what == "destroy collider") Destroy(f.cart);
    if (what == "disable collider") f.cart.SetEnabled(false);
    if (what == "deactivate object") f.cart.Owner().SetActive(false);
    f.world.Frames(1);  // the destruction happens at the end of this frame
    f.MoveAndStep(0);
    EXPECT_EQ(f.atGate.calls.back(), "exit Cart");
    EXPECT_EQ(f.atGate.Count("exit Cart"), 1);
    f.world.Seconds(0.1);
    EXPECT_EQ(f.atGate.Count("exit Cart"), 1);
    EXPECT_EQ(f.Physics().PairCount(), 0);
  }
}

TEST(OverlapEvents, NeedABodyOnOneSideAndSolidPairsReportContactEveryStep) {
  PhysicsFixture f;
  // Two static volumes overlapping: nothing to report.
  auto& a = f.Box("A", {0, 0, 0});
  auto& b = f.Box("B", {0.5f, 0, 0});
  auto& ra = a.Owner().AddComponent<Recorder>();
  // A kinematic mover resting against a wall: contact-stay on both sides, each step.
  auto& wall = f.Box("Wall", {10, 0, 0});
  auto& mover = f.Box("Mover", {10.995f, 0, 0});  // 0.005 apart: within the contact offset
  f.Kinematic(mover);
  auto& rw = wall.Owner().AddComponent<Recorder>();
  auto& rm = mover.Owner().AddComponent<Recorder>();
  f.world.Frames(1);
  f.world.Seconds(0.2);
  EXPECT_TRUE(ra.calls.empty());
  (void)b;
  const long steps = PhysicsWorld::Current().StepCount();
  EXPECT_EQ(rw.Count("contact Mover"), steps);
  EXPECT_EQ(rm.Count("contact Wall"), steps);
  EXPECT_EQ(rw.Count("enter Mover"), 0);
  mover.GetTransform().SetPosition({13, 0, 0});
  f.world.Seconds(0.1);
  EXPECT_EQ(rw.Count("contact Mover"), steps);  // no more once apart
}

TEST(OverlapEvents, CollidersOfOneBodyNeverPairAndMessagesReachTheBodysObject) {
  PhysicsFixture f;
  SceneObject& cart = f.Object("Cart", {0, 0, 0});
  auto& body = cart.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  auto& rc = cart.AddComponent<Recorder>();
  SceneObject& front = f.scene->CreateObject("Front", &cart.GetTransform());
  front.AddComponent<BoxCollider>();
  SceneObject& back = f.scene->CreateObject("Back", &cart.GetTransform());
  back.AddComponent<BoxCollider>().center = {0.5f, 0, 0};
  auto& trigger = f.Box("Zone", {0, 0, 0}, {4, 4, 4});
  trigger.SetIsTrigger(true);
  f.world.Frames(2);
  EXPECT_EQ(rc.Count("enter Zone"), 2);  // one per collider of the cart, none between them
  EXPECT_EQ(PhysicsWorld::Current().PairCount(), 2);
}

}  // namespace
}  // namespace eng::physicstest
