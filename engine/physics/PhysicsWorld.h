#pragma once
// The physics of one engine: the enabled colliders and bodies, ray queries,
// and the step that runs after every fixed step. The step moves kinematic
// bodies to their requested poses, steps the dynamic ones, then works out
// which volumes overlap, pairs in which at least one side has a body:
// triggers get enter once, stay every step and exit once; solid pairs get
// contact-stay every step they touch. A collider that was disabled or
// destroyed while overlapping gets its exit at the next step.
//
// The overlaps are kept from step to step: a step re-pairs only the colliders
// whose volume, trigger flag or body changed, and one in which nothing can
// begin or end an overlap (no body, nothing on record) does no work at all.
// Movers are kept in order along x against each other and find the colliders
// without a body through the grid the rays use, so a step with many movers
// among many still colliders looks only at the neighbours of what moved.
//
// Rays find the colliders without a body through a grid filed after each
// step: one that is moved between steps is found at its new place from the
// next step on. The colliders with a body are in a second grid in which a
// collider is filed anew as soon as its transform moves, so a ray sees every
// mover where it is; one whose size or centre is edited without a move is
// filed anew at the next step.
#include <limits>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/math/Ray.h"
#include "engine/physics/BodyGrid.h"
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
class SceneObject;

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
  friend class Collider;
  struct Pair {
    Collider* a;
    Collider* b;
    long long ida, idb;
    bool trigger;
  };
  // One signed-in collider as the pairing sees it in this step.
  struct Entry {
    Collider* c;
    Rigidbody* body;
    const WorldShape* shape;
    Vec3 min, max;  // the world box grown by the contact offset
    long long id;
    bool changed;  // since the last pairing
  };
  enum class Hook { Enter, Stay, Exit, Contact };
  struct Event {
    Hook hook;
    Collider* a;
    Collider* b;
  };
  // Files the colliders in the grids: all of them when anything signed in or
  // out, or a collider without a body changed since the last step; else (with
  // `movers`) the movers that moved.
  void Refresh(bool movers = true) const;
  // A signed-in collider's transform is changing.
  void NoteMoved(Collider& c) const;
  void StepBodies(float dt);
  void UpdatePairs();
  // Reads every collider's box; false when nothing changed since the last pairing.
  bool ReadEntries(bool all);
  void OrderMovers(bool all);
  // The pairs of this step into `out`, sorted by the ids of both sides.
  void FindPairs(bool all, std::vector<Pair>& out);
  void TestPair(const Entry& e, const Entry& f, std::vector<Pair>& out) const;
  static void Merge(const std::vector<Pair>& old, const std::vector<Pair>& now, std::vector<Event>& events);
  void Send(Hook hook, Collider& self, Collider& other);

  PhysicsWorld* previous_ = nullptr;
  EnabledList<Collider, &Collider::worldIndex_> colliders_;
  EnabledList<Rigidbody, &Rigidbody::worldIndex_> bodies_;
  std::vector<Pair> pairs_;
  std::vector<std::shared_ptr<Object>> retained_;
  mutable StaticGrid grid_;
  mutable BodyGrid bodyGrid_;
  mutable std::vector<Collider*> moving_;  // colliders with a body, by their slots in bodyGrid_
  mutable std::vector<Collider*> filed_;   // the colliders in grid_
  mutable std::vector<Collider*> moved_;   // movers to file anew before the next ray
  mutable std::vector<int> candidates_;    // of one ray, from bodyGrid_
  mutable bool gridStale_ = true;
  mutable bool gridCheck_ = false;  // a step ran: the grid is refiled if a filed collider changed
  long bodyEpoch_ = 0;
  long steps_ = 0;

  // Kept between steps so that a step allocates nothing once they are grown.
  bool pairsStale_ = true;  // the colliders or bodies signed in or out
  long pairedEpoch_ = -1;
  float pairedOffset_ = 0;
  std::vector<Entry> entries_;  // by the colliders' places in colliders_
  std::vector<int> movers_;     // entries with a body, by (min x, id)
  std::vector<Pair> found_, old_;
  std::vector<Event> events_;
  std::vector<Rigidbody*> stepBodies_;
  std::vector<Collider*> obstacles_, own_;
  std::vector<std::pair<Rigidbody*, Collider*>> owned_;
  std::vector<SceneObject*> sendObjects_;
  std::vector<Ref<Component>> sendTargets_;
};

}  // namespace eng
