#include <gtest/gtest.h>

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

}  // namespace
}  // namespace eng::physicstest
