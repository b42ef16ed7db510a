/*
 * Runs small physics scenes and checks which enter, stay, exit and contact hooks reach the objects
 * of an overlapping pair. Components on those objects turn each hook into a string, which the
 * tests compare with the steps the world has made. The first tests place a few volumes by hand.
 * The last one changes a crowded scene at random and compares each step's log with what
 * OverlapsFromScratch finds before and after it.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/random/Pcg32.h"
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
  // Members are initialised in this order, after the base that holds the world: the body and the
  // recorders need the colliders made before them. The gate spans x -1 to 1 and the cart -5.5 to
  // -4.5, so they start apart.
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
  // Comparing the whole list also proves that the step of entry sends no stay along with the
  // enter.
  EXPECT_EQ(f.atGate.calls, std::vector<std::string>{"enter Cart"});
  EXPECT_EQ(f.atCart.calls, std::vector<std::string>{"enter Gate"});
  const long inside = f.Physics().StepCount();
  f.world.Seconds(0.2);
  const long steps = f.Physics().StepCount() - inside;
  // Without a floor the next check could pass as 0 == 0.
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
    // The recorder reads the owner's name inside the hook, so the exit must arrive while that name
    // can still be read, even in the destroy rounds.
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
  // A spans x -0.5 to 0.5 and B 0 to 1, so only the lack of a body keeps them quiet.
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
  // Contact has no separate first call, so the count equals every step since the world began, with
  // no start value subtracted as in the trigger test.
  EXPECT_EQ(rw.Count("contact Mover"), steps);
  EXPECT_EQ(rm.Count("contact Wall"), steps);
  EXPECT_EQ(rw.Count("enter Mover"), 0);
  // The mover's near face is now at 12.5, two units from the wall's at 10.5, well beyond the
  // offset.
  mover.GetTransform().SetPosition({13, 0, 0});
  f.world.Seconds(0.1);
  EXPECT_EQ(rw.Count("contact Mover"), steps);  // no more once apart
}

TEST(OverlapEvents, CollidersOfOneBodyNeverPairAndMessagesReachTheBodysObject) {
  PhysicsFixture f;
  SceneObject& cart = f.Object("Cart", {0, 0, 0});
  auto& body = cart.AddComponent<Rigidbody>();
  body.SetKinematic(true);
  // The recorder sits with the body while the colliders are on two children, so it hears of the
  // zone only if hooks go to the body's object.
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

// Writes "kind Self Other" for every hook of a step into a list shared by all objects.
struct StepLog : Component {
  // Has to be set before the first step, because Write dereferences it.
  std::vector<std::string>* calls = nullptr;
  void Write(const char* kind, Collider& c) {
    calls->push_back(std::string(kind) + " " + Owner().Name() + " " + c.Owner().Name());
  }
  void OnTriggerEnter(Collider& c) override { Write("enter", c); }
  void OnTriggerStay(Collider& c) override { Write("stay", c); }
  void OnTriggerExit(Collider& c) override { Write("exit", c); }
  void OnContactStay(Collider& c) override { Write("contact", c); }
};

// Which colliders overlap, worked out from scratch: a body on one side (not
// the same on both), the boxes grown by the contact offset touching, and the
// volumes overlapping (asked of the later one along x first, as the step does).
std::map<std::pair<std::string, std::string>, bool> OverlapsFromScratch(const std::vector<Collider*>& all,
                                                                        float offset) {
  // Keys are owner names, so names must be unique in the scene, or two pairs would share an entry.
  // The value is true for a trigger pair and false for a solid one.
  std::map<std::pair<std::string, std::string>, bool> out;
  for (Collider* c : all)
    for (Collider* d : all) {
      if (c == d || !c->IsActiveAndEnabled() || !d->IsActiveAndEnabled()) continue;
      Rigidbody *bc = c->AttachedRigidbody(), *bd = d->AttachedRigidbody();
      if ((!bc && !bd) || (bc && bc == bd)) continue;
      Bounds e = c->GetBounds(), f = d->GetBounds();
      e.Expand(offset);
      f.Expand(offset);
      if (!e.Intersects(f)) continue;
      // The id decides between equal edges, so a pair is not taken from both sides. With lowest x
      // of 3 and 1, the collider at 3 is the one asked.
      const bool cLater = e.Min().x != f.Min().x ? e.Min().x > f.Min().x : c->Id() > d->Id();
      if (!cLater) continue;  // each pair once, from its later side
      const bool trigger = c->IsTrigger() || d->IsTrigger();
      // A trigger must really overlap, while a solid pair also counts within the offset, so
      // flipping a flag alone can make a pair appear or vanish.
      if (!Overlaps(c->Shape(), d->Shape(), trigger ? 0 : offset)) continue;
      out[{c->Owner().Name(), d->Owner().Name()}] = trigger;
      out[{d->Owner().Name(), c->Owner().Name()}] = trigger;
    }
  return out;
}

TEST(OverlapEvents, KeptOverlapsMatchAFreshSearchWhileMoversStillCollidersAndFlagsChange) {
  PhysicsFixture f;
  Pcg32 rng(21);
  // Dropping 8 of 32 bits leaves 24, which a float holds exactly; dividing by 2^24 gives values
  // from 0 up to but not including 1.
  auto unit = [&] { return static_cast<float>(rng.NextUInt() >> 8) / 16777216.0f; };
  auto place = [&] { return Vec3{unit() * 30, unit() * 2 - 1, unit() * 30}; };
  std::vector<std::string> calls;
  std::vector<Collider*> all, statics, movers;
  std::vector<Rigidbody*> bodies;
  auto log = [&](Collider& c) { c.Owner().AddComponent<StepLog>().calls = &calls; };
  for (int i = 0; i < 40; ++i) {
    const std::string name = "Static" + std::to_string(i);
    Collider& c = i % 3 == 0
                      ? static_cast<Collider&>(f.Sphere(name, place(), 0.5f + unit()))
                      : static_cast<Collider&>(f.Box(name, place(), {1 + unit() * 2, 1, 1 + unit() * 2}));
    c.SetIsTrigger(i % 4 == 0);
    statics.push_back(&c);
  }
  // A ground under everything: wider than the rest, tested by every mover.
  statics.push_back(&f.Box("Ground", {15, -1.2f, 15}, {40, 0.5f, 40}));
  for (int i = 0; i < 15; ++i) {
    const std::string name = "Mover" + std::to_string(i);
    Collider& c = i % 2 == 0 ? static_cast<Collider&>(f.Sphere(name, place(), 0.6f))
                             : static_cast<Collider&>(f.Box(name, place(), {1.5f, 1, 0.8f}));
    c.SetIsTrigger(i % 5 == 0);
    bodies.push_back(&f.Kinematic(c));
    movers.push_back(&c);
  }
  for (Collider* c : statics) all.push_back(c);
  for (Collider* c : movers) all.push_back(c);
  for (Collider* c : all) log(*c);
  f.world.Frames(1);
  PhysicsWorld& world = PhysicsWorld::Current();
  // The baseline is searched right after a step, so it describes the same state as the pairs the
  // world keeps. Otherwise the first round could expect an enter that was already sent.
  world.Step(0.02f);
  std::map<std::pair<std::string, std::string>, bool> before =
      OverlapsFromScratch(all, world.settings.contactOffset);
  for (int step = 0; step < 400; ++step) {
    SCOPED_TRACE("step " + std::to_string(step));
    for (Rigidbody* b : bodies)
      if (unit() < 0.5f)
        b->MovePosition(b->Position() + Vec3{unit() - 0.5f, (unit() - 0.5f) * 0.3f, unit() - 0.5f});
    // One roll picks at most one change: 0.10 flips a still collider's trigger flag, 0.21 switches
    // a body, and from 0.28 up, about 72 steps in 100, only the movers' own moves happen.
    const float roll = unit();
    Collider& s = *statics[rng.NextUInt() % statics.size()];
    Rigidbody& b = *bodies[rng.NextUInt() % bodies.size()];
    if (roll < 0.08f)
      s.GetTransform().SetPosition(place());
    else if (roll < 0.12f)
      s.SetIsTrigger(!s.IsTrigger());
    else if (roll < 0.16f)
      movers[rng.NextUInt() % movers.size()]->SetIsTrigger(unit() < 0.5f);
    else if (roll < 0.20f) {
      if (auto* box = dynamic_cast<BoxCollider*>(&s)) box->size = {1 + unit() * 3, 1, 1 + unit() * 3};
    } else if (roll < 0.23f)
      b.SetEnabled(!b.Enabled());
    else if (roll < 0.26f)
      s.SetEnabled(!s.Enabled());
    else if (roll < 0.28f)
      s.GetTransform().SetLocalEulerAngles({0, unit() * 90, 0});
    calls.clear();
    world.Step(0.02f);
    const auto now = OverlapsFromScratch(all, world.settings.contactOffset);
    std::vector<std::string> expected;
    for (const auto& [p, trigger] : now) {
      const auto was = before.find(p);
      // A solid pair reports contact whatever it was before. A trigger pair gets stay only if it
      // was already a trigger pair; one that was solid until now gets enter.
      const char* kind = !trigger ? "contact" : was != before.end() && was->second ? "stay" : "enter";
      expected.push_back(std::string(kind) + " " + p.first + " " + p.second);
    }
    for (const auto& [p, trigger] : before) {
      const auto is = now.find(p);
      // Exit also goes to a pair that still overlaps but has turned solid, which then gets exit
      // and contact in the same step. A solid pair that parts gets nothing.
      if (trigger && (is == now.end() || !is->second)) expected.push_back("exit " + p.first + " " + p.second);
    }
    // The order of hooks within a step is not checked, and set_difference needs sorted input. It
    // respects repeats, so a hook sent twice shows up in `extra`.
    std::sort(expected.begin(), expected.end());
    std::sort(calls.begin(), calls.end());
    std::vector<std::string> missing, extra;
    std::set_difference(expected.begin(), expected.end(), calls.begin(), calls.end(),
                        std::back_inserter(missing));
    std::set_difference(calls.begin(), calls.end(), expected.begin(), expected.end(),
                        std::back_inserter(extra));
    ASSERT_EQ(missing, std::vector<std::string>{});
    ASSERT_EQ(extra, std::vector<std::string>{});
    ASSERT_EQ(calls, expected);
    EXPECT_EQ(world.PairCount() * 2, static_cast<int>(now.size()));
    before = now;
  }
}

}  // namespace
}  // namespace eng::physicstest
