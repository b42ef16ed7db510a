#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/MeshCollider.h"
#include "engine/random/Pcg32.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/engine/physics/PhysicsFixture.h"

namespace eng::physicstest {
namespace {

// A ray from the origin along +z and a target box at z = 10 (its face at 9.5);
// each case adds one obstacle in front that the ray must pass over.
TEST(Raycast, PassesOverWhatItMustIgnoreAndHitsTheNearestOfTheRest) {
  struct Case {
    const char* name;
    void (*setUp)(PhysicsFixture&);
    float maxDistance;
    bool hitTriggers;
    const char* expected;  // nullptr: no hit
    float distance;
  };
  const Case cases[] = {
      {"nothing in front", [](PhysicsFixture&) {}, 100, true, "Target", 9.5f},
      {"disabled collider",
       [](PhysicsFixture& f) {
         f.Box("Off", {0, 0, 5}).SetEnabled(false);
       },
       100, true, "Target", 9.5f},
      {"inactive object",
       [](PhysicsFixture& f) {
         f.Box("Hidden", {0, 0, 5}).Owner().SetActive(false);
       },
       100, true, "Target", 9.5f},
      {"masked layer",
       [](PhysicsFixture& f) {
         f.Box("Ignored", {0, 0, 5}).Owner().SetLayer(Layers::IgnoreRaycast);
       },
       100, true, "Target", 9.5f},
      {"trigger, triggers off",
       [](PhysicsFixture& f) {
         f.Box("Gate", {0, 0, 5}).SetIsTrigger(true);
       },
       100, false, "Target", 9.5f},
      {"trigger, triggers on",
       [](PhysicsFixture& f) {
         f.Box("Gate", {0, 0, 5}).SetIsTrigger(true);
       },
       100, true, "Gate", 4.5f},
      {"a collider behind the target",
       [](PhysicsFixture& f) {
         f.Box("Behind", {0, 0, 20});
       },
       100, true, "Target", 9.5f},
      {"a sphere in front",
       [](PhysicsFixture& f) {
         f.Sphere("Ball", {0, 0, 3}, 1);
       },
       100, true, "Ball", 2.0f},
      {"a capsule in front",
       [](PhysicsFixture& f) {
         auto& c = f.Object("Pill", {0, 0, 4}).AddComponent<CapsuleCollider>();
         c.direction = 0;  // lying across the ray
       },
       100, true, "Pill", 3.5f},
      {"the ray starts inside a collider",
       [](PhysicsFixture& f) {
         f.Box("Around", {0, 0, 0}, {2, 2, 2});
       },
       100, true, "Target", 9.5f},
      {"target just beyond max distance", [](PhysicsFixture&) {}, 9.49f, true, nullptr, 0},
      {"target exactly at max distance", [](PhysicsFixture&) {}, 9.5f, true, "Target", 9.5f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    PhysicsFixture f;
    f.Box("Target", {0, 0, 10});
    c.setUp(f);
    f.world.Frames(1);
    const Ray ray({0, 0, 0}, {0, 0, 1});
    auto hit = Physics::Raycast(ray, c.maxDistance, Physics::DefaultRaycastLayers, c.hitTriggers);
    if (!c.expected) {
      EXPECT_FALSE(hit.has_value());
      continue;
    }
    ASSERT_TRUE(hit.has_value());
    EXPECT_EQ(hit->collider->Owner().Name(), c.expected);
    EXPECT_NEAR(hit->distance, c.distance, 1e-4f);
    EXPECT_NEAR(hit->point.z, c.distance, 1e-4f);
    EXPECT_NEAR(hit->normal.z, -1, 1e-4f);
  }
}

TEST(Raycast, AllHitsComeNearestFirstWithTheirSurfaceNormals) {
  PhysicsFixture f;
  f.Box("Far", {0, 0, 10});
  f.Sphere("Near", {0, 0, 3});
  auto& rotated = f.Box("Turned", {0, 0, 6}, {2, 1, 1});
  rotated.GetTransform().SetEulerAngles({0, 90, 0});  // its 2-unit side now lies along z
  f.world.Frames(1);
  const auto hits = Physics::RaycastAll(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_EQ(hits.size(), 3u);
  EXPECT_EQ(hits[0].collider->Owner().Name(), "Near");
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-4f);
  EXPECT_EQ(hits[1].collider->Owner().Name(), "Turned");
  EXPECT_NEAR(hits[1].distance, 5.0f, 1e-4f);
  EXPECT_EQ(hits[2].collider->Owner().Name(), "Far");
  // A ray from the side meets the sphere's surface facing it.
  auto side = Physics::Raycast(Ray({-5, 0, 3}, {1, 0, 0}));
  ASSERT_TRUE(side);
  EXPECT_EQ(side->collider->Owner().Name(), "Near");
  EXPECT_NEAR(side->normal.x, -1, 1e-4f);
  EXPECT_NEAR(side->point.x, -0.5f, 1e-4f);
}

TEST(Raycast, ScaleAndMeshBoundsShapeTheVolumes) {
  PhysicsFixture f;
  auto& box = f.Box("Scaled", {0, 0, 10});
  box.GetTransform().SetLocalScale({1, 1, 4});  // front face at z = 8
  auto mesh = std::make_shared<Mesh>("Hill");
  mesh->vertices = {{-1, 0, -1}, {1, 2, 1}};
  auto& mc = f.Object("Hill", {5, 0, 0}).AddComponent<MeshCollider>();
  mc.sharedMesh = mesh;
  f.world.Frames(1);
  auto front = Physics::Raycast(Ray({0, 0, 0}, {0, 0, 1}));
  ASSERT_TRUE(front);
  EXPECT_NEAR(front->distance, 8, 1e-4f);
  auto down = Physics::Raycast(Ray({5.5f, 10, 0.5f}, {0, -1, 0}));
  ASSERT_TRUE(down);
  EXPECT_EQ(down->collider, &mc);
  EXPECT_NEAR(down->point.y, 2, 1e-4f);
  EXPECT_FALSE(Physics::Raycast(Ray({6.5f, 10, 0}, {0, -1, 0})));  // beside the mesh's bounds
}

// Many volumes of every kind, a wide ground and some on bodies: the world's
// answer is the nearest of the colliders tested one by one.
TEST(Raycast, TheWorldFindsWhatTestingEveryColliderFinds) {
  PhysicsFixture f;
  Pcg32 rng(11);
  auto unit = [&] { return static_cast<float>(rng.NextUInt() >> 8) / 16777216.0f; };
  f.Box("Ground", {0, -1, 0}, {400, 1, 400});
  std::vector<Collider*> all;
  for (int i = 0; i < 300; ++i) {
    const Vec3 p{unit() * 200 - 100, unit() * 10, unit() * 200 - 100};
    Collider* c = nullptr;
    switch (i % 3) {
      case 0:
        c = &f.Box("Box", p, {0.5f + unit() * 6, 0.5f + unit() * 4, 0.5f + unit() * 6});
        break;
      case 1:
        c = &f.Sphere("Ball", p, 0.3f + unit() * 3);
        break;
      default:
        c = &f.Object("Pill", p).AddComponent<CapsuleCollider>();
        break;
    }
    c->GetTransform().SetEulerAngles({unit() * 360, unit() * 360, 0});
    if (i % 10 == 0) f.Kinematic(*c);
  }
  f.world.Frames(1);
  for (Collider* c : FindObjectsOfType<Collider>()) all.push_back(c);
  int hits = 0;
  for (int i = 0; i < 500; ++i) {
    const Ray ray({unit() * 240 - 120, unit() * 30, unit() * 240 - 120},
                  {unit() - 0.5f, unit() - 0.7f, unit() - 0.5f});
    const float reach = i % 2 ? 40 : Physics::Infinity;
    std::optional<RaycastHit> expected;
    for (Collider* c : all)
      if (auto h = c->Raycast(ray, reach); h && (!expected || h->distance < expected->distance)) expected = h;
    const auto got = Physics::Raycast(ray, reach);
    ASSERT_EQ(got.has_value(), expected.has_value()) << "ray " << i;
    if (!got) continue;
    ++hits;
    EXPECT_EQ(got->collider, expected->collider) << "ray " << i;
    EXPECT_FLOAT_EQ(got->distance, expected->distance);
    EXPECT_EQ(Physics::RaycastAll(ray, reach).front().collider, got->collider);
  }
  EXPECT_GT(hits, 200);
}

// Two movers in the same place: the one signed in first is hit and listed
// first, however they moved since; a still collider as near is not hit.
TEST(Raycast, OfEquallyNearMoversTheFirstSignedInIsHit) {
  PhysicsFixture f;
  Collider& first = f.Box("First", {0, 0, 5});
  Collider& second = f.Box("Second", {0, 0, 5});
  f.Box("Still", {0, 0, 5});
  f.Kinematic(first);
  f.Kinematic(second);
  for (int i = 0; i < 8; ++i)
    f.Kinematic(f.Box("Elsewhere", {20.0f + 3 * i, 0, 0}));  // the ray looks at a few cells
  f.world.Frames(1);
  const Ray ray({0, 0, 0}, {0, 0, 1});
  for (const char* round : {"as placed", "first moved off and back", "second moved off and back"}) {
    SCOPED_TRACE(round);
    auto hit = Physics::Raycast(ray, 6);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->collider, &first);
    const auto all = Physics::RaycastAll(ray, 6);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].collider, &first);
    EXPECT_EQ(all[1].collider, &second);
    Collider& moved = std::string(round) == "as placed" ? first : second;
    moved.GetTransform().SetPosition({0, 0, 50});
    EXPECT_EQ(Physics::Raycast(ray, 6)->collider, moved.Owner().Name() == "First" ? &second : &first);
    moved.GetTransform().SetPosition({0, 0, 5});
  }
}

// Movers (kinematic bodies, some carrying their collider on a child) among
// still colliders, triggers on both sides and an ignored layer: after every
// round of moves, turns, switches and removals the world's rays find what
// testing every live collider finds. A mover is seen where it is at once; a
// still collider that moved or a mover whose size was edited from the next
// step on, so those rounds end with one.
TEST(Raycast, RaysMatchEveryColliderTestedWhileMoversMoveSwitchAndGo) {
  PhysicsFixture f;
  Pcg32 rng(29);
  auto unit = [&] { return static_cast<float>(rng.NextUInt() >> 8) / 16777216.0f; };
  auto place = [&] { return Vec3{unit() * 60 - 30, unit() * 4 - 2, unit() * 60 - 30}; };
  std::vector<Collider*> all, statics, movers;
  std::vector<Transform*> carriers;  // what moves a mover: its own object or the parent with the body
  auto shape = [&](const std::string& name, Vec3 at, int kind) -> Collider& {
    switch (kind % 3) {
      case 0:
        return f.Box(name, at, {0.5f + unit() * 3, 0.5f + unit() * 2, 0.5f + unit() * 3});
      case 1:
        return f.Sphere(name, at, 0.3f + unit() * 1.5f);
      default:
        return f.Object(name, at).AddComponent<CapsuleCollider>();
    }
  };
  for (int i = 0; i < 60; ++i) {
    Collider& c = shape("Static" + std::to_string(i), place(), i);
    c.SetIsTrigger(i % 5 == 0);
    if (i % 11 == 0) c.Owner().SetLayer(Layers::IgnoreRaycast);
    statics.push_back(&c);
  }
  for (int i = 0; i < 40; ++i) {
    Collider* c = nullptr;
    if (i % 4 == 3) {
      // The body on a carrier, the collider on its child.
      SceneObject& carrier = f.Object("Carrier" + std::to_string(i), place());
      carrier.AddComponent<Rigidbody>().SetKinematic(true);
      c = &shape("Mover" + std::to_string(i), {}, i);
      c->GetTransform().SetParent(&carrier.GetTransform(), false);
      c->GetTransform().SetLocalPosition({0.5f, 0, 0});
      carriers.push_back(&carrier.GetTransform());
    } else {
      c = &shape("Mover" + std::to_string(i), place(), i);
      f.Kinematic(*c);
      carriers.push_back(&c->GetTransform());
    }
    c->SetIsTrigger(i % 6 == 0);
    movers.push_back(c);
  }
  // A mover far wider than the rest and one far away from everything.
  Collider& wide = f.Box("WideMover", {0, -3, 0}, {80, 0.5f, 80});
  f.Kinematic(wide);
  Collider& far = f.Sphere("FarMover", {1e5f, 0, 1e5f}, 1);
  f.Kinematic(far);
  for (Collider* c : statics) all.push_back(c);
  for (Collider* c : movers) all.push_back(c);
  all.push_back(&wide);
  all.push_back(&far);
  f.world.Frames(1);
  PhysicsWorld& world = PhysicsWorld::Current();
  std::vector<bool> gone(all.size(), false);

  int hits = 0;
  auto check = [&](int round) {
    for (int r = 0; r < 60; ++r) {
      SCOPED_TRACE("round " + std::to_string(round) + ", ray " + std::to_string(r));
      // Half the rays are short ones aimed at a mover from a few units off,
      // as a cart looks ahead; the rest from anywhere, from inside a
      // collider, straight down or toward the far mover, short or long.
      Vec3 origin = place();
      Vec3 direction{unit() - 0.5f, (unit() - 0.5f) * 0.4f, unit() - 0.5f};
      float reach = r % 3 == 0 ? Physics::Infinity : r % 3 == 1 ? 3 + unit() * 3 : 40;
      const std::size_t k = rng.NextUInt() % all.size();
      const std::size_t aim = statics.size() + rng.NextUInt() % movers.size();
      if (r % 2 == 0 && !gone[aim]) {
        const Vec3 at = all[aim]->GetTransform().Position();
        origin = at + Vec3{unit() * 8 - 4, unit() - 0.5f, unit() * 8 - 4};
        direction = at - origin;
        reach = direction.Magnitude() + unit() * 2 - 0.5f;
      } else if (r % 5 == 1 && !gone[k]) {
        origin = all[k]->GetBounds().center;
      } else if (r % 7 == 3) {
        direction = {0, -1, 0};
      } else if (r % 13 == 5) {
        origin = {1e5f - 5, 0, 1e5f};
      }
      const Ray ray(origin, direction);
      const bool triggers = r % 2 == 0;
      std::optional<RaycastHit> expected;
      std::vector<std::pair<float, Collider*>> every;
      for (std::size_t k = 0; k < all.size(); ++k) {
        Collider* c = all[k];
        if (gone[k] || !c->IsActiveAndEnabled() || c->Owner().Layer() == Layers::IgnoreRaycast) continue;
        if (c->IsTrigger() && !triggers) continue;
        const auto h = c->Raycast(ray, reach);
        if (!h) continue;
        every.emplace_back(h->distance, c);
        if (!expected || h->distance < expected->distance) expected = h;
      }
      const auto got = Physics::Raycast(ray, reach, Physics::DefaultRaycastLayers, triggers);
      ASSERT_EQ(got.has_value(), expected.has_value());
      const auto gotAll = Physics::RaycastAll(ray, reach, Physics::DefaultRaycastLayers, triggers);
      ASSERT_EQ(gotAll.size(), every.size());
      if (!got) continue;
      ++hits;
      EXPECT_FLOAT_EQ(got->distance, expected->distance);
      if (got->distance != expected->distance) continue;
      EXPECT_EQ(got->collider, expected->collider) << got->collider->Owner().Name();
      std::sort(every.begin(), every.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
      for (std::size_t k = 0; k < every.size(); ++k) EXPECT_FLOAT_EQ(gotAll[k].distance, every[k].first);
    }
  };

  check(-1);
  for (int round = 0; round < 80; ++round) {
    // Movers move between steps, as the village's carts do in their updates
    // (not those without a body any more: they are still colliders now).
    for (std::size_t k = 0; k < carriers.size(); ++k)
      if (unit() < 0.6f && !gone[statics.size() + k] && movers[k]->AttachedRigidbody())
        carriers[k]->SetPosition(carriers[k]->Position() + Vec3{unit() * 4 - 2, 0, unit() * 4 - 2});
    const float roll = unit();
    const std::size_t m = rng.NextUInt() % movers.size();
    if (gone[statics.size() + m]) continue;
    Collider& mover = *movers[m];
    Collider& still = *statics[rng.NextUInt() % statics.size()];
    bool step = false;
    if (roll < 0.1f) {
      carriers[m]->SetEulerAngles({0, unit() * 360, 0});
    } else if (roll < 0.2f) {
      mover.SetEnabled(!mover.Enabled());
    } else if (roll < 0.3f) {
      mover.SetIsTrigger(!mover.IsTrigger());
    } else if (roll < 0.4f) {
      if (auto* b = mover.AttachedRigidbody()) b->SetEnabled(false);  // a still collider from now on
    } else if (roll < 0.5f) {
      still.GetTransform().SetPosition(place());
      step = true;
    } else if (roll < 0.6f) {
      if (auto* box = dynamic_cast<BoxCollider*>(&mover)) box->size = {1 + unit() * 4, 1, 1 + unit() * 4};
      step = true;
    } else if (roll < 0.65f) {
      // A mover goes (a carried collider without its carrier).
      Destroy(mover.Owner());
      gone[statics.size() + m] = true;
      f.world.Frames(1);
    } else if (roll < 0.7f) {
      // A mover on a body again, or for the first time.
      if (!mover.AttachedRigidbody()) f.Kinematic(mover);
    }
    if (step) world.Step(0.02f);
    check(round);
    if (HasFatalFailure()) return;
  }
  EXPECT_GT(hits, 2000);
}

}  // namespace
}  // namespace eng::physicstest
