/*
 * Most helpers create a named object in one shared scene, add a component and return a reference,
 * so a test can adjust it before running a frame; Kinematic instead adds a body to the object a
 * collider already has.
 */
#pragma once
// A test world with helpers to place colliders and bodies.
#include <string>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/CapsuleCollider.h"
#include "engine/physics/Physics.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/testing/TestWorld.h"

namespace eng::physicstest {

struct PhysicsFixture {
  testing::TestWorld world;
  // Must stay below `world`, since members are initialised in order and this one calls into it.
  Scene* scene = &world.NewScene();

  SceneObject& Object(const std::string& name, Vec3 position) {
    SceneObject& o = scene->CreateObject(name);
    o.GetTransform().SetPosition(position);
    return o;
  }
  BoxCollider& Box(const std::string& name, Vec3 position, Vec3 size = {1, 1, 1}) {
    auto& c = Object(name, position).AddComponent<BoxCollider>();
    c.size = size;
    return c;
  }
  SphereCollider& Sphere(const std::string& name, Vec3 position, float radius = 0.5f) {
    auto& c = Object(name, position).AddComponent<SphereCollider>();
    c.radius = radius;
    return c;
  }
  Rigidbody& Kinematic(Collider& c) {
    auto& b = c.Owner().AddComponent<Rigidbody>();
    b.SetKinematic(true);
    return b;
  }
};

}  // namespace eng::physicstest
