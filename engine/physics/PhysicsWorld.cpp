#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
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

// The order of the sweep: by the grown box's min x, then by id.
bool Before(float ax, long long aid, float bx, long long bid) {
  return ax != bx ? ax < bx : aid < bid;
}

// Swaps a kept buffer into a local one for a loop that may run game code and
// back afterwards, so that the buffer keeps its room for the next step.
template <class T>
class Borrowed {
 public:
  explicit Borrowed(std::vector<T>& kept) : kept_(kept) {
    items.swap(kept_);
    items.clear();
  }
  ~Borrowed() {
    items.clear();
    if (items.capacity() > kept_.capacity()) items.swap(kept_);
  }
  Borrowed(const Borrowed&) = delete;
  Borrowed& operator=(const Borrowed&) = delete;
  std::vector<T> items;

 private:
  std::vector<T>& kept_;
};

}  // namespace

PhysicsWorld::PhysicsWorld() : previous_(*current) {
  current = this;
}

PhysicsWorld::~PhysicsWorld() {
  if (*current == this) current = previous_;
  for (Collider* c : colliders_.Items()) {
    c->world_ = nullptr;
    c->moveWatch_.Watch(nullptr);
    c->bodySlot_ = -1;
    c->moveNoted_ = false;
  }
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
  c.moveWatch_.Watch(&c.GetTransform());
  gridStale_ = true;
  pairsStale_ = true;
}

void PhysicsWorld::Remove(Collider& c) {
  colliders_.Remove(c);
  c.moveWatch_.Watch(nullptr);
  if (c.moveNoted_) moved_.erase(std::find(moved_.begin(), moved_.end(), &c));
  c.moveNoted_ = false;
  c.bodySlot_ = -1;
  gridStale_ = true;
  pairsStale_ = true;
}

void PhysicsWorld::NoteMoved(Collider& c) const {
  if (c.bodySlot_ < 0 || c.moveNoted_ || gridStale_) return;
  c.moveNoted_ = true;
  moved_.push_back(&c);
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

void PhysicsWorld::Refresh(bool movers) const {
  if (!gridStale_ && gridCheck_) {
    // A step ran since the grid was filed: it is refiled only if a filed collider's volume changed.
    for (Collider* c : filed_) {
      c->Shape();
      if (c->shapeChanges_ != c->filedShape_) {
        gridStale_ = true;
        break;
      }
    }
  }
  gridCheck_ = false;
  if (!gridStale_) {
    if (!movers) return;
    for (Collider* c : moved_) {
      c->moveNoted_ = false;
      bodyGrid_.Refile(c->bodySlot_);
      c->filedShape_ = c->shapeChanges_;
    }
    moved_.clear();
    return;
  }
  for (Collider* c : moved_) c->moveNoted_ = false;
  moved_.clear();
  filed_.clear();
  moving_.clear();
  for (Collider* c : colliders_.Items()) (c->AttachedRigidbody() ? moving_ : filed_).push_back(c);
  grid_.Build(filed_);
  bodyGrid_.Build(moving_);
  for (Collider* c : filed_) {
    c->filedShape_ = c->shapeChanges_;
    c->bodySlot_ = -1;
  }
  for (std::size_t i = 0; i < moving_.size(); ++i) {
    moving_[i]->filedShape_ = moving_[i]->shapeChanges_;
    moving_[i]->bodySlot_ = static_cast<int>(i);
  }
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
    // One look at the collider's volume, kept while it stays as it is: its box filters, it answers.
    const WorldShape& shape = c.Shape();
    if (!RayTouchesBox(ray, c.bounds_, limit)) return limit;
    auto hit = shape.Raycast(ray, limit);
    if (!hit || (best && hit->distance >= best->distance)) return limit;
    best = RaycastHit{&c, ray.GetPoint(hit->distance), hit->normal, hit->distance};
    return best->distance;
  };
  // The movers near the ray, in the order of the list (the first of equally near ones is hit).
  bodyGrid_.Candidates(ray, maxDistance, candidates_);
  for (int slot : candidates_) test(*moving_[static_cast<std::size_t>(slot)]);
  grid_.Walk(ray, best ? best->distance : maxDistance, test);
  return best;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& ray, float maxDistance, LayerMask mask,
                                                 bool hitTriggers) const {
  Refresh();
  std::vector<RaycastHit> hits;
  auto test = [&](Collider& c) {
    if (!mask.Contains(c.Owner().Layer()) || (c.IsTrigger() && !hitTriggers)) return maxDistance;
    const WorldShape& shape = c.Shape();
    if (!RayTouchesBox(ray, c.bounds_, maxDistance)) return maxDistance;
    if (auto hit = shape.Raycast(ray, maxDistance))
      hits.push_back(RaycastHit{&c, ray.GetPoint(hit->distance), hit->normal, hit->distance});
    return maxDistance;
  };
  bodyGrid_.Candidates(ray, maxDistance, candidates_);
  for (int slot : candidates_) test(*moving_[static_cast<std::size_t>(slot)]);
  grid_.Walk(ray, maxDistance, test);
  std::stable_sort(hits.begin(), hits.end(),
                   [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
  return hits;
}

void PhysicsWorld::Step(float dt) {
  ++steps_;
  StepBodies(dt);
  UpdatePairs();
  gridCheck_ = true;
}

void PhysicsWorld::StepBodies(float dt) {
  if (bodies_.Count() == 0) return;
  Borrowed<Rigidbody*> bodies(stepBodies_);
  bodies.items.assign(bodies_.Items().begin(), bodies_.Items().end());
  bool anyAwake = false;
  for (Rigidbody* b : bodies.items) {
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
  Borrowed<Collider*> obstacles(obstacles_);
  Borrowed<std::pair<Rigidbody*, Collider*>> owned(owned_);
  for (Collider* c : colliders_.Items()) {
    if (c->IsTrigger()) continue;
    Rigidbody* body = c->AttachedRigidbody();
    if (!body || body->kinematic_) {
      obstacles.items.push_back(c);
    } else {
      owned.items.emplace_back(body, c);
    }
  }
  Borrowed<Collider*> own(own_);
  for (Rigidbody* b : bodies.items) {
    if (b->kinematic_ || b->sleeping_ || !b->IsActiveAndEnabled()) continue;
    own.items.clear();
    for (auto& [body, c] : owned.items)
      if (body == b) own.items.push_back(c);
    BodyStepper::Step(*b, dt, settings, own.items, obstacles.items);
  }
}

bool PhysicsWorld::ReadEntries(bool all) {
  const auto& colliders = colliders_.Items();
  entries_.resize(colliders.size());
  bool any = all;
  for (std::size_t i = 0; i < colliders.size(); ++i) {
    Collider* c = colliders[i];
    Entry& e = entries_[i];
    e.c = c;
    // The body found at this epoch already, or looked for again.
    e.body = c->bodyEpoch_ == bodyEpoch_ ? c->body_ : c->AttachedRigidbody();
    e.shape = &c->Shape();
    const bool moved = c->shapeChanges_ != c->pairedShape_;
    if (all || moved) {
      // (Otherwise the box of the last pairing still holds: the same collider at the same place.)
      Bounds box = c->bounds_;
      box.Expand(settings.contactOffset);
      e.min = box.Min();
      e.max = box.Max();
      e.id = c->Id();
    }
    e.changed = all || moved || c->isTrigger_ != c->pairedTrigger_;
    any = any || e.changed;
    // A volume that changed since it was filed for the rays: a still one is
    // filed again with all, a mover (whose size or centre was edited) alone.
    if (c->shapeChanges_ != c->filedShape_) {
      if (c->bodySlot_ < 0) {
        gridStale_ = true;
      } else {
        NoteMoved(*c);
      }
    }
  }
  return any;
}

void PhysicsWorld::OrderMovers(bool all) {
  if (all) {
    movers_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
      if (entries_[i].body) movers_.push_back(static_cast<int>(i));
  }
  // Movers move a little each step: the order of the last step is nearly right.
  auto before = [&](int a, int b) {
    const Entry &e = entries_[static_cast<std::size_t>(a)], &f = entries_[static_cast<std::size_t>(b)];
    return Before(e.min.x, e.id, f.min.x, f.id);
  };
  for (std::size_t i = 1; i < movers_.size(); ++i) {
    const int m = movers_[i];
    std::size_t j = i;
    for (; j > 0 && before(m, movers_[j - 1]); --j) movers_[j] = movers_[j - 1];
    movers_[j] = m;
  }
}

void PhysicsWorld::TestPair(const Entry& e, const Entry& f, std::vector<Pair>& out) const {
  if (e.body && e.body == f.body) return;
  if (e.min.x > f.max.x || f.min.x > e.max.x) return;
  if (e.min.y > f.max.y || f.min.y > e.max.y || e.min.z > f.max.z || f.min.z > e.max.z) return;
  const bool trigger = e.c->IsTrigger() || f.c->IsTrigger();
  // The volume test is asked with the later of the two along the sweep first.
  const bool eLater = Before(f.min.x, f.id, e.min.x, e.id);
  const Entry& later = eLater ? e : f;
  const Entry& earlier = eLater ? f : e;
  if (!Overlaps(*later.shape, *earlier.shape, trigger ? 0 : settings.contactOffset)) return;
  const bool swap = f.id < e.id;
  Collider* a = swap ? f.c : e.c;
  Collider* b = swap ? e.c : f.c;
  out.push_back({a, b, a->Id(), b->Id(), trigger});
}

void PhysicsWorld::FindPairs(bool all, std::vector<Pair>& out) {
  out.clear();
  auto entry = [&](int i) -> const Entry& { return entries_[static_cast<std::size_t>(i)]; };
  // The overlaps between colliders that both stayed as they were still hold.
  if (!all)
    for (const Pair& p : pairs_)
      if (!entries_[static_cast<std::size_t>(p.a->worldIndex_)].changed &&
          !entries_[static_cast<std::size_t>(p.b->worldIndex_)].changed)
        out.push_back(p);
  // Movers against movers, along the order, where at least one changed.
  for (std::size_t i = 0; i < movers_.size(); ++i) {
    const Entry& e = entry(movers_[i]);
    for (std::size_t j = i + 1; j < movers_.size(); ++j) {
      const Entry& f = entry(movers_[j]);
      if (f.min.x > e.max.x) break;
      if (e.changed || f.changed) TestPair(e, f, out);
    }
  }
  // Changed movers against the colliders without a body near them: those in
  // the grid's cells under the mover's box grown once more by the offset
  // (theirs is grown by it too), and a little for the rounding.
  const float offset = std::max(settings.contactOffset, 0.0f);
  for (int m : movers_) {
    const Entry& e = entry(m);
    if (!e.changed) continue;
    const float reach =
        std::max({std::fabs(e.min.x), std::fabs(e.max.x), std::fabs(e.min.z), std::fabs(e.max.z)});
    const float pad = offset + 1e-3f + reach * 1e-5f;
    grid_.Query(e.min - Vec3{pad, pad, pad}, e.max + Vec3{pad, pad, pad},
                [&](Collider& s) { TestPair(e, entries_[static_cast<std::size_t>(s.worldIndex_)], out); });
  }
  // Changed colliders without a body against the movers that stayed.
  for (const Entry& f : entries_) {
    if (f.body || !f.changed) continue;
    for (int m : movers_)
      if (!entry(m).changed) TestPair(entry(m), f, out);
  }
  std::sort(out.begin(), out.end(),
            [](const Pair& p, const Pair& q) { return p.ida != q.ida ? p.ida < q.ida : p.idb < q.idb; });
}

void PhysicsWorld::UpdatePairs() {
  // Nothing can overlap without a body, and nothing on record has to end.
  if (bodies_.Count() == 0 && pairs_.empty() && retained_.empty()) return;
  // Colliders destroyed since the last step stay in memory until their exits went out.
  std::vector<std::shared_ptr<Object>> keep;
  keep.swap(retained_);

  bool all = pairsStale_ || pairedEpoch_ != bodyEpoch_ || pairedOffset_ != settings.contactOffset;
  bool changed = ReadEntries(all);
  if (!all)
    for (const Entry& e : entries_)
      if (e.body != e.c->pairedBody_) {
        all = true;
        break;
      }
  if (all) {
    for (Entry& e : entries_) e.changed = true;
    changed = true;
  }
  // The still colliders' grid (which the pairs use) must be filed as they
  // stand: the entries have just compared them. The movers are filed for the
  // next ray, not here.
  gridCheck_ = false;
  Refresh(false);
  Borrowed<Event> events(events_);
  if (!changed) {
    // Every overlap on record goes on: the same pairs, in the same order.
    for (const Pair& p : pairs_) events.items.push_back({p.trigger ? Hook::Stay : Hook::Contact, p.a, p.b});
  } else {
    OrderMovers(all);
    FindPairs(all, found_);
    old_.swap(pairs_);
    pairs_.swap(found_);
    for (const Entry& e : entries_) {
      e.c->pairedShape_ = e.c->shapeChanges_;
      e.c->pairedTrigger_ = e.c->isTrigger_;
      e.c->pairedBody_ = e.body;
    }
    pairsStale_ = false;
    pairedEpoch_ = bodyEpoch_;
    pairedOffset_ = settings.contactOffset;
    Merge(old_, pairs_, events.items);
    old_.clear();
  }
  for (const Event& e : events.items) {
    Send(e.hook, *e.a, *e.b);
    Send(e.hook, *e.b, *e.a);
  }
}

// The hooks of one step, by the ids of both sides: an overlap that began
// enters (a solid one is in contact at once), one that went on stays, one
// that ended exits.
void PhysicsWorld::Merge(const std::vector<Pair>& old, const std::vector<Pair>& now,
                         std::vector<Event>& events) {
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
}

// The hook on every live component of the collider's object and, when its
// body sits on another object, of that object too.
void PhysicsWorld::Send(Hook hook, Collider& self, Collider& other) {
  Borrowed<SceneObject*> objects(sendObjects_);
  objects.items.push_back(&self.Owner());
  if (Rigidbody* body = self.AttachedRigidbody(); body && &body->Owner() != &self.Owner())
    objects.items.push_back(&body->Owner());
  for (SceneObject* o : objects.items) {
    Borrowed<Ref<Component>> targets(sendTargets_);
    // Only components with a hook of their own can answer.
    for (const auto& c : o->Components())
      if (c->HandlesOverlaps() && c->IsActiveAndEnabled()) targets.items.emplace_back(*c);
    for (auto& t : targets.items) {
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

}  // namespace eng
