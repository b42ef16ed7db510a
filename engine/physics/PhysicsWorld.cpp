#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/core/ProcessStatic.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Lifecycle.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

ProcessStatic<PhysicsWorld*> current{nullptr};

// Whether the ray passes through the box within maxDistance (a quick filter).
bool RayTouchesBox(const Ray& ray, const Bounds& box, float maxDistance) {
  const Vec3 mn = box.Min(), mx = box.Max();
  float t0 = 0, t1 = maxDistance;
  for (int i = 0; i < 3; ++i) {
    const float o = ray.origin[i], d = ray.direction[i];
    if (std::fabs(d) < 1e-12f) {
      if (o < mn[i] || o > mx[i]) return false;
      continue;
    }
    float a = (mn[i] - o) / d, b = (mx[i] - o) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

enum class Hook { Enter, Stay, Exit, Contact };

// The hook on every live component of the collider's object and, when its
// body sits on another object, of that object too.
void Send(Hook hook, Collider& self, Collider& other) {
  std::vector<SceneObject*> objects{&self.Owner()};
  if (Rigidbody* body = self.AttachedRigidbody(); body && &body->Owner() != &self.Owner())
    objects.push_back(&body->Owner());
  for (SceneObject* o : objects) {
    std::vector<Ref<Component>> targets;
    for (const auto& c : o->Components())
      if (c->IsActiveAndEnabled()) targets.emplace_back(*c);
    for (auto& t : targets) {
      Component* c = t.Get();
      if (!c || !c->IsActiveAndEnabled()) continue;
      switch (hook) {
        case Hook::Enter:
          Lifecycle::Call(*c, "OnTriggerEnter", [&] { c->OnTriggerEnter(other); });
          break;
        case Hook::Stay:
          Lifecycle::Call(*c, "OnTriggerStay", [&] { c->OnTriggerStay(other); });
          break;
        case Hook::Exit:
          Lifecycle::Call(*c, "OnTriggerExit", [&] { c->OnTriggerExit(other); });
          break;
        case Hook::Contact:
          Lifecycle::Call(*c, "OnContactStay", [&] { c->OnContactStay(other); });
          break;
      }
    }
  }
}

}  // namespace

PhysicsWorld::PhysicsWorld() : previous_(*current) {
  current = this;
}

PhysicsWorld::~PhysicsWorld() {
  if (*current == this) current = previous_;
  for (Collider* c : colliders_.Items()) c->world_ = nullptr;
  for (Rigidbody* b : bodies_.Items()) b->world_ = nullptr;
  colliders_.Clear();
  bodies_.Clear();
}

PhysicsWorld& PhysicsWorld::Current() {
  if (!*current) throw std::logic_error("No engine is running");
  return **current;
}

PhysicsWorld* PhysicsWorld::Find() {
  return *current;
}

void PhysicsWorld::Add(Collider& c) {
  c.world_ = this;
  colliders_.Add(c);
  gridStale_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
  colliders_.Remove(c);
  gridStale_ = true;
}

void PhysicsWorld::Add(Rigidbody& b) {
  b.world_ = this;
  bodies_.Add(b);
  ++bodyEpoch_;
  gridStale_ = true;
}

void PhysicsWorld::Remove(Rigidbody& b) {
  bodies_.Remove(b);
  ++bodyEpoch_;
  gridStale_ = true;
}

void PhysicsWorld::Refresh() const {
  if (!gridStale_) return;
  std::vector<Collider*> statics;
  moving_.clear();
  for (Collider* c : colliders_.Items()) (c->AttachedRigidbody() ? moving_ : statics).push_back(c);
  grid_.Build(statics);
  gridStale_ = false;
}

void PhysicsWorld::Retain(Collider& c) {
  const bool paired =
      std::any_of(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == &c || p.b == &c; });
  if (!paired) return;
  retained_.push_back(c.shared_from_this());
  for (SceneObject* o = &c.Owner(); o; o = o->ParentObject()) retained_.push_back(o->shared_from_this());
}

std::optional<RaycastHit> PhysicsWorld::Raycast(const Ray& ray, float maxDistance, LayerMask mask,
                                                bool hitTriggers) const {
  Refresh();
  std::optional<RaycastHit> best;
  auto test = [&](Collider& c) {
    const float limit = best ? best->distance : maxDistance;
    if (!mask.Contains(c.Owner().Layer()) || (c.IsTrigger() && !hitTriggers)) return limit;
    if (!RayTouchesBox(ray, c.GetBounds(), limit)) return limit;
    auto hit = c.Shape().Raycast(ray, limit);
    if (!hit || (best && hit->distance >= best->distance)) return limit;
    best = RaycastHit{&c, ray.GetPoint(hit->distance), hit->normal, hit->distance};
    return best->distance;
  };
  for (Collider* c : moving_) test(*c);
  grid_.Walk(ray, best ? best->distance : maxDistance, test);
  return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 bool hitTriggers) const {
  Refresh();
  std::vector<RaycastHit> hits;
  auto test = [&](Collider& c) {
    if (!mask.Contains(c.Owner().Layer()) || (c.IsTrigger() && !hitTriggers)) return maxDistance;
    if (!RayTouchesBox(ray, c.GetBounds(), maxDistance)) return maxDistance;
    if (auto hit = c.Shape().Raycast(ray, maxDistance))
      hits.push_back(RaycastHit{&c, ray.GetPoint(hit->distance), hit->normal, hit->distance});
    return maxDistance;
  };
  for (Collider* c : moving_) test(*c);
  grid_.Walk(ray, maxDistance, test);
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

void PhysicsWorld::Step(float dt) {
  ++steps_;
  StepBodies(dt);
  UpdatePairs();
  gridStale_ = true;
}

void PhysicsWorld::StepBodies(float dt) {
  const std::vector<Rigidbody*> bodies = bodies_.Items();
  bool anyAwake = false;
  for (Rigidbody* b : bodies) {
    Transform& t = b->GetTransform();
    if (b->movePosition_) {
      if (b->kinematic_ && dt > 0) b->velocity_ = (*b->movePosition_ - t.Position()) / dt;
      t.SetPosition(*b->movePosition_);
      b->movePosition_.reset();
    } else if (b->kinematic_) {
      b->velocity_ = {};
    }
    if (b->moveRotation_) {
      t.SetRotation(*b->moveRotation_);
      b->moveRotation_.reset();
    }
    anyAwake = anyAwake || (!b->kinematic_ && !b->sleeping_);
  }
  if (!anyAwake) return;
  std::vector<Collider*> obstacles;
  std::vector<std::pair<Rigidbody*, Collider*>> owned;
  for (Collider* c : colliders_.Items()) {
    if (c->IsTrigger()) continue;
    Rigidbody* body = c->AttachedRigidbody();
    if (!body || body->kinematic_) {
      obstacles.push_back(c);
    } else {
      owned.emplace_back(body, c);
    }
  }
  for (Rigidbody* b : bodies) {
    if (b->kinematic_ || b->sleeping_ || !b->IsActiveAndEnabled()) continue;
    std::vector<Collider*> own;
    for (auto& [body, c] : owned)
      if (body == b) own.push_back(c);
    BodyStepper::Step(*b, dt, settings, own, obstacles);
  }
}

void PhysicsWorld::FindPairs(std::vector<Pair>& out) const {
  struct Entry {
    Collider* c;
    Rigidbody* body;
    const WorldShape* shape;
    Vec3 min, max;
  };
  struct Key {
    float minX;
    InstanceId id;
    int index;
  };
  const auto& colliders = colliders_.Items();
  std::vector<Entry> entries;
  std::vector<Key> order;
  entries.reserve(colliders.size());
  order.reserve(colliders.size());
  for (Collider* c : colliders) {
    Bounds box = c->GetBounds();
    box.Expand(settings.contactOffset);
    order.push_back({box.Min().x, c->Id(), static_cast<int>(entries.size())});
    entries.push_back({c, c->AttachedRigidbody(), &c->Shape(), box.Min(), box.Max()});
  }
  std::sort(order.begin(), order.end(),
            [](const Key& a, const Key& b) { return a.minX != b.minX ? a.minX < b.minX : a.id < b.id; });
  // Sort and sweep along x; static colliders are never tested against each other.
  std::vector<int> movers, statics;
  auto test = [&](const Entry& e, const Entry& f) {
    if (e.body && e.body == f.body) return;
    if (e.min.y > f.max.y || f.min.y > e.max.y || e.min.z > f.max.z || f.min.z > e.max.z) return;
    const bool trigger = e.c->IsTrigger() || f.c->IsTrigger();
    if (!Overlaps(*e.shape, *f.shape, trigger ? 0 : settings.contactOffset)) return;
    const bool swap = f.c->Id() < e.c->Id();
    Collider* a = swap ? f.c : e.c;
    Collider* b = swap ? e.c : f.c;
    out.push_back({a, b, a->Id(), b->Id(), trigger});
  };
  for (const Key& k : order) {
    const Entry& e = entries[static_cast<std::size_t>(k.index)];
    auto gone = [&](int j) { return entries[static_cast<std::size_t>(j)].max.x < k.minX; };
    std::erase_if(movers, gone);
    for (int j : movers) test(e, entries[static_cast<std::size_t>(j)]);
    if (e.body) {
      // Only movers look at the statics, so they are dropped only then.
      std::erase_if(statics, gone);
      for (int j : statics) test(e, entries[static_cast<std::size_t>(j)]);
    }
    (e.body ? movers : statics).push_back(k.index);
  }
  std::sort(out.begin(), out.end(),
            [](const Pair& p, const Pair& q) { return p.ida != q.ida ? p.ida < q.ida : p.idb < q.idb; });
}

void PhysicsWorld::UpdatePairs() {
  std::vector<Pair> now;
  FindPairs(now);
  // Colliders destroyed since the last step stay in memory until their exits went out.
  std::vector<std::shared_ptr<Object>> keep;
  keep.swap(retained_);
  std::vector<Pair> old;
  old.swap(pairs_);
  pairs_ = now;

  struct Event {
    Hook hook;
    Collider* a;
    Collider* b;
  };
  std::vector<Event> events;
  auto begin = [&](const Pair& p) { events.push_back({p.trigger ? Hook::Enter : Hook::Contact, p.a, p.b}); };
  auto end = [&](const Pair& p) {
    if (p.trigger) events.push_back({Hook::Exit, p.a, p.b});
  };
  std::size_t i = 0, j = 0;
  while (i < old.size() || j < now.size()) {
    const bool takeOld =
        j == now.size() ||
        (i < old.size() && (old[i].ida != now[j].ida ? old[i].ida < now[j].ida : old[i].idb < now[j].idb));
    if (takeOld) {
      end(old[i++]);
      continue;
    }
    const bool same = i < old.size() && old[i].ida == now[j].ida && old[i].idb == now[j].idb;
    if (!same) {
      begin(now[j++]);
    } else if (old[i].trigger != now[j].trigger) {
      end(old[i++]);
      begin(now[j++]);
    } else {
      events.push_back({now[j].trigger ? Hook::Stay : Hook::Contact, now[j].a, now[j].b});
      ++i, ++j;
    }
  }
  for (const Event& e : events) {
    Send(e.hook, *e.a, *e.b);
    Send(e.hook, *e.b, *e.a);
  }
}

}  // namespace eng
