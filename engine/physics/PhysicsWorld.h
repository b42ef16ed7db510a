#pragma once
// The physics of one engine: the enabled colliders and bodies, ray queries,
// and the step that runs after every fixed step. The step moves kinematic
// bodies to their requested poses, steps the dynamic ones, then works out
// which volumes overlap, pairs in which at least one side has a body:
// triggers get enter once, stay every step and exit once; solid pairs get
// contact-stay every step they touch. A collider that was disabled or
// destroyed while overlapping gets its exit at the next step.
//
// Rays test the colliders with a body one by one and find the others through
// a grid filed after each step: a collider without a body that is moved
// between steps is found at its new place from the next step on.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/BodyStepper.h"
#include "engine/physics/Collider.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/StaticGrid.h"
#include "engine/scene/EnabledList.h"
#include "engine/scene/Layers.h"

namespace eng {

class Collider;
class Object;
class Rigidbody;

class PhysicsWorld {
 public:
  // The newest world is the current one until it goes.
  PhysicsWorld();
  ~PhysicsWorld();
  PhysicsWorld(const PhysicsWorld&) = delete;
  PhysicsWorld& operator=(const PhysicsWorld&) = delete;

  // The world of the running engine; throws std::logic_error without one.
  static PhysicsWorld& Current();
  static PhysicsWorld* Find();

  StepSettings settings;

  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                    bool hitTriggers) const;
  // Every hit, nearest first.
  std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                     bool hitTriggers) const;

  // One step of `dt` seconds (the engine runs it after each fixed step).
  void Step(float dt);

  int ColliderCount() const { return colliders_.Count(); }
  int BodyCount() const { return bodies_.Count(); }
  // Overlapping pairs found by the last step.
  int PairCount() const { return static_cast<int>(pairs_.size()); }
  long StepCount() const { return steps_; }

  // Colliders and bodies sign in while enabled.
  void Add(Collider& c);
  void Remove(Collider& c);
  void Add(Rigidbody& b);
  void Remove(Rigidbody& b);
  // A collider being destroyed: its memory is kept until its exits went out.
  void Retain(Collider& c);
  // Changes whenever a body signs in or out (colliders re-find their body).
  long BodyEpoch() const { return bodyEpoch_; }

 private:
  struct Pair {
    Collider* a;
    Collider* b;
    long long ida, idb;
    bool trigger;
  };
  // Files the colliders without a body in the grid when anything changed.
  void Refresh() const;
  void StepBodies(float dt);
  void UpdatePairs();
  void FindPairs(std::vector<Pair>& out) const;

  PhysicsWorld* previous_ = nullptr;
  EnabledList<Collider, &Collider::worldIndex_> colliders_;
  EnabledList<Rigidbody, &Rigidbody::worldIndex_> bodies_;
  std::vector<Pair> pairs_;
  std::vector<std::shared_ptr<Object>> retained_;
  mutable StaticGrid grid_;
  mutable std::vector<Collider*> moving_;  // colliders with a body, tested by every ray
  mutable bool gridStale_ = true;
  long bodyEpoch_ = 0;
  long steps_ = 0;
};

}  // namespace eng
