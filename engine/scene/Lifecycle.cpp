/*
 * Takes components through creation, enabling, start, per-frame ticks, disabling and destruction.
 * Flags on each component record the steps that ran, so a repeated request does not repeat a step.
 * The work lists hold raw pointers, so destruction marks components dead, purges the lists and
 * only then lets go of the memory. While a ReleaseGuard is open, purge and release both wait, and
 * the loops skip dead components instead. Inside a build scope, creation and enabling are queued
 * until the outermost EndBuild.
 */
#include "engine/scene/Lifecycle.h"

#include <algorithm>
#include <string>

#include "engine/core/Borrowed.h"
#include "engine/log/Log.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {
namespace {

// Order -1 comes before 0, and equal orders fall back to creation sequence, which is unique, so
// the order is total.
bool Before(const Component* a, const Component* b) {
  if (a->Order() != b->Order()) return a->Order() < b->Order();
  return a->CreationSequence() < b->CreationSequence();
}

}  // namespace

Lifecycle::Lifecycle(RoutineScheduler& routines) : routines_(routines) {}

void Lifecycle::LogHookException(Component& c, const char* hook, const char* what) {
  Log::Exception(c.TypeName() + "." + hook + " on \"" + c.Name() + "\": " + what, &c);
}

void Lifecycle::BeginBuild() {
  ++buildDepth_;
}

void Lifecycle::EndBuild() {
  if (buildDepth_ == 0) return;
  if (--buildDepth_ > 0) return;
  std::vector<Component*> batch;
  // Swapped out first, so that a hook opening its own build scope fills a fresh list.
  batch.swap(pendingCreate_);
  // Creation follows the sequence alone; ExecutionOrder plays no part here. A component queued
  // twice is harmless because CreateAndEnable checks its flags.
  std::stable_sort(batch.begin(), batch.end(),
                   [](const Component* a, const Component* b) { return a->seq_ < b->seq_; });
  ReleaseGuard guard(*this);
  for (Component* c : batch) {
    if (c->dead_) continue;
    // A component on an inactive object is dropped here; ObjectActivated picks it up later.
    if (c->owner_->ActiveInHierarchy()) CreateAndEnable(*c);
  }
}

Lifecycle::ReleaseGuard::ReleaseGuard(Lifecycle& l) : life(l) {
  ++life.iterating_;
}

Lifecycle::ReleaseGuard::~ReleaseGuard() {
  // Only the outermost guard cleans up. The lists are purged before the graveyard is emptied, as
  // they still point at the objects in it.
  if (--life.iterating_ > 0) return;
  life.PurgeDead();
  life.graveyard_.clear();
}

void Lifecycle::ComponentAdded(Component& c) {
  c.seq_ = ++nextSeq_;
  // Enrolled even if inactive or disabled; Tick decides at each call whether the hook runs.
  if (c.hasUpdate_ || c.hasFixedUpdate_ || c.hasLateUpdate_) added_.push_back(&c);
  if (InBuild()) {
    pendingCreate_.push_back(&c);
    return;
  }
  if (c.owner_->ActiveInHierarchy()) CreateAndEnable(c);
}

void Lifecycle::CreateAndEnable(Component& c) {
  if (c.dead_) return;
  if (!c.created_) {
    // Set before the hook, so that a re-entrant call cannot run OnCreate again. A disabled
    // component still gets this step.
    c.created_ = true;
    Call(c, "OnCreate", [&] { c.OnCreate(); });
  }
  // Tested after OnCreate because that hook may have disabled the component or deactivated its
  // object.
  if (c.enabled_ && !c.live_ && !c.dead_ && c.owner_->ActiveInHierarchy()) {
    c.live_ = true;
    Call(c, "OnEnable", [&] { c.OnEnable(); });
    // OnEnable may have disabled the component again, in which case no start is queued.
    if (!c.started_ && c.live_) QueueStart(c);
  }
}

void Lifecycle::QueueStart(Component& c) {
  if (c.startQueued_ || c.started_) return;
  c.startQueued_ = true;
  startQueue_.push_back(&c);
}

void Lifecycle::Disable(Component& c) {
  if (!c.live_) return;
  // Cleared before the hook, so that disabling again from inside OnDisable does nothing. Routines
  // keep running when only the component is disabled.
  c.live_ = false;
  Call(c, "OnDisable", [&] { c.OnDisable(); });
}

void Lifecycle::ObjectActivated(SceneObject& root) {
  if (InBuild()) {
    // Components made before this build scope: their steps run when it closes.
    for (SceneObject* o : root.Subtree(false))
      for (auto& c : o->components_)
        if (!c->live_) pendingCreate_.push_back(c.get());
    return;
  }
  Borrowed<SceneObject*> objects(walkObjects_);
  root.Subtree(false, objects.items);
  for (SceneObject* o : objects.items) {
    // Copy: a hook may add components.
    Borrowed<std::shared_ptr<Component>> comps(walkComponents_);
    comps.items.assign(o->components_.begin(), o->components_.end());
    for (auto& c : comps.items) {
      // A hook may deactivate the object halfway; the remaining components then wait for the next
      // activation.
      if (!o->ActiveInHierarchy()) break;
      CreateAndEnable(*c);
    }
  }
}

void Lifecycle::ObjectDeactivating(SceneObject& root) {
  // Called while the objects are still active: collect first, then flip.
  Borrowed<SceneObject*> objects(walkObjects_);
  // Subtree(false) leaves out inactive objects, so after the flip it would no longer find the ones
  // to disable.
  root.Subtree(false, objects.items);
  root.activeSelf_ = false;
  SceneChanges::Note();
  // Components that already had their enable step get their disable step even
  // inside a build scope, so that no inactive object keeps enabled components.
  for (SceneObject* o : objects.items) {
    Borrowed<std::shared_ptr<Component>> comps(walkComponents_);
    comps.items.assign(o->components_.begin(), o->components_.end());
    for (auto& c : comps.items) {
      Disable(*c);
      // Also needed for disabled components, which may own running routines.
      routines_.StopAllOwnedBy(c.get());
    }
  }
}

void Lifecycle::EnabledChanged(Component& c) {
  if (c.dead_) return;
  if (c.enabled_) {
    if (InBuild()) {
      if (!c.live_) pendingCreate_.push_back(&c);
    } else if (c.owner_->ActiveInHierarchy()) {
      CreateAndEnable(c);
    }
  } else {
    Disable(c);
  }
}

void Lifecycle::StartPass() {
  ReleaseGuard guard(*this);
  // Components enabled by an OnStart are started in this same pass, in a following batch. Sorting
  // covers one batch, so a late one with order -1 still runs after an earlier one with order 5.
  while (!startQueue_.empty()) {
    std::vector<Component*> batch;
    batch.swap(startQueue_);
    std::stable_sort(batch.begin(), batch.end(), Before);
    for (Component* c : batch) {
      if (c->dead_) continue;
      c->startQueued_ = false;
      // One disabled since it was queued stays unstarted; with startQueued_ cleared, its next
      // enabling queues it again.
      if (!c->live_ || c->started_) continue;
      c->started_ = true;
      Call(*c, "OnStart", [c] { c->OnStart(); });
    }
  }
}

void Lifecycle::Insert(std::vector<Component*>& list, Component* c) {
  if (list.empty() || !Before(c, list.back())) {
    list.push_back(c);
    return;
  }
  // Keeps the list sorted: with orders 0, 0, 10, a newer component of order 0 goes in at index 2.
  list.insert(std::upper_bound(list.begin(), list.end(), c, Before), c);
}

void Lifecycle::MergeAdded() {
  if (added_.empty()) return;
  for (Component* c : added_) {
    if (c->dead_) continue;
    if (c->hasUpdate_) Insert(updates_, c);
    if (c->hasFixedUpdate_) Insert(fixedUpdates_, c);
    if (c->hasLateUpdate_) Insert(lateUpdates_, c);
  }
  added_.clear();
}

template <class F>
void Lifecycle::Tick(std::vector<Component*>& list, const char* hook, F&& call) {
  // Must come before the size is read, so that components added since the last pass take part in
  // this one.
  MergeAdded();
  // The list does not change while it runs: new components wait in added_,
  // destroyed ones leave it at the end of the frame.
  ReleaseGuard guard(*this);
  const std::size_t n = list.size();
  for (std::size_t i = 0; i < n; ++i) {
    Component* c = list[i];
    if (c->live_ && c->started_ && !c->dead_) Call(*c, hook, [&] { call(c); });
  }
}

void Lifecycle::FixedUpdate() {
  Tick(fixedUpdates_, "OnFixedUpdate", [](Component* c) { c->OnFixedUpdate(); });
}
void Lifecycle::Update() {
  Tick(updates_, "OnUpdate", [](Component* c) { c->OnUpdate(); });
}
void Lifecycle::LateUpdate() {
  Tick(lateUpdates_, "OnLateUpdate", [](Component* c) { c->OnLateUpdate(); });
}

void Lifecycle::QueueDestroy(SceneObject& o) {
  if (o.IsDestroyPending() || !o.IsAlive()) return;
  // Marking the whole subtree makes a later request for a descendant return early, so just the
  // root is queued.
  for (SceneObject* d : o.Subtree(true)) d->MarkDestroyPending();
  destroyQueue_.push_back(o.weak_from_this());
}

void Lifecycle::QueueDestroy(Component& c) {
  if (dynamic_cast<Transform*>(&c)) {
    Log::Error(
        "Destroying the transform of \"" + c.Name() + "\" is not permitted; destroy the object instead.", &c);
    return;
  }
  if (c.IsDestroyPending() || !c.IsAlive()) return;
  c.MarkDestroyPending();
  destroyQueue_.push_back(c.weak_from_this());
}

void Lifecycle::ProcessDestroyed() {
  // Hooks may queue further destruction, which is handled before this call returns.
  while (!destroyQueue_.empty()) {
    std::vector<std::weak_ptr<Object>> batch;
    batch.swap(destroyQueue_);
    std::vector<SceneObject*> roots;
    std::vector<std::shared_ptr<Object>> hold;  // keeps the batch alive while hooks run
    for (auto& w : batch) {
      auto p = w.lock();
      if (!p || !p->IsAlive()) continue;
      hold.push_back(p);
      if (auto* o = dynamic_cast<SceneObject*>(p.get())) {
        roots.push_back(o);
        continue;
      }
      auto* c = dynamic_cast<Component*>(p.get());
      if (!c || c->dead_) continue;
      Disable(*c);
      // OnDestroy is paired with OnCreate: a component that was never created gets neither.
      if (c->created_) Call(*c, "OnDestroy", [c] { c->OnDestroy(); });
      c->dead_ = true;
      c->MarkDead();
      routines_.StopAllOwnedBy(c);
      purgeNeeded_ = true;
      // During a walk this returns at once with purgeNeeded_ still set, so the graveyard keeps the
      // component allocated until the outermost guard ends.
      PurgeDead();
      if (iterating_ > 0) graveyard_.push_back(p);
      auto& list = c->owner_->components_;
      list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& x) { return x.get() == c; }),
                 list.end());
      c->owner_->ComponentsChanged();
    }
    // An object whose ancestor is destroyed in the same batch goes with it.
    std::vector<SceneObject*> top;
    for (SceneObject* o : roots) {
      bool nested = false;
      // If a child was queued and then its parent, both are in the batch; only the parent is
      // passed on, since its subtree includes the child.
      for (SceneObject* a = o->ParentObject(); a && !nested; a = a->ParentObject())
        nested = std::find(roots.begin(), roots.end(), a) != roots.end();
      if (!nested) top.push_back(o);
    }
    DestroyNow(top);
  }
}

void Lifecycle::DestroyNow(const std::vector<SceneObject*>& roots) {
  if (roots.empty()) return;
  std::vector<std::shared_ptr<SceneObject>> hold;
  std::vector<SceneObject*> all;
  for (SceneObject* r : roots) {
    if (!r->IsAlive()) continue;
    for (SceneObject* o : r->Subtree(true)) {
      all.push_back(o);
      hold.push_back(std::static_pointer_cast<SceneObject>(o->shared_from_this()));
    }
  }
  // The whole set is disabled before the first OnDestroy, so that hook does not meet a sibling
  // still enabled. The component list is copied because hooks may change it.
  for (SceneObject* o : all) {
    o->MarkDestroyPending();
    std::vector<std::shared_ptr<Component>> comps = o->components_;
    for (auto& c : comps) Disable(*c);
  }
  for (SceneObject* o : all) {
    std::vector<std::shared_ptr<Component>> comps = o->components_;
    for (auto& c : comps)
      if (c->created_ && !c->dead_) Call(*c, "OnDestroy", [&] { c->OnDestroy(); });
  }
  // Hooks may have added children: take the subtrees again.
  all.clear();
  for (SceneObject* r : roots)
    for (SceneObject* o : r->Subtree(true)) {
      all.push_back(o);
      hold.push_back(std::static_pointer_cast<SceneObject>(o->shared_from_this()));
    }
  std::vector<Scene*> scenes;
  for (SceneObject* o : all) {
    for (auto& c : o->components_) {
      c->dead_ = true;
      c->live_ = false;
      c->MarkDead();
      routines_.StopAllOwnedBy(c.get());
    }
    o->MarkDead();
    if (std::find(scenes.begin(), scenes.end(), o->scene_) == scenes.end()) scenes.push_back(o->scene_);
  }
  purgeNeeded_ = true;
  PurgeDead();
  // Only the roots need unlinking from a parent that may survive; their descendants go with them.
  for (SceneObject* r : roots) {
    Transform& t = r->GetTransform();
    if (Transform* p = t.Parent()) {
      auto& ch = p->children_;
      ch.erase(std::remove(ch.begin(), ch.end(), &t), ch.end());
      t.parent_ = nullptr;
    }
  }
  for (Scene* s : scenes) {
    auto& v = s->objects_;
    // Erasing does not free the objects yet, because `hold` still shares ownership.
    v.erase(std::remove_if(v.begin(), v.end(), [](const auto& o) { return !o->IsAlive(); }), v.end());
  }
  SceneChanges::Note();
  // `hold` releases the objects here; every Ref to them reads null afterwards.
  // While a list is being walked the release waits until the walk ends.
  if (iterating_ > 0)
    for (auto& h : hold) graveyard_.push_back(std::move(h));
}

void Lifecycle::PurgeDead() {
  // The flag saves scanning six lists when nothing died, and stays set if a walk postpones the
  // purge.
  if (!purgeNeeded_ || iterating_ > 0) return;
  purgeNeeded_ = false;
  auto dead = [](Component* c) { return c->dead_; };
  for (auto* list : {&pendingCreate_, &startQueue_, &updates_, &fixedUpdates_, &lateUpdates_, &added_})
    list->erase(std::remove_if(list->begin(), list->end(), dead), list->end());
}

void Lifecycle::BroadcastPause(const std::vector<SceneObject*>& objects, bool paused) {
  for (SceneObject* o : objects) {
    std::vector<std::shared_ptr<Component>> comps = o->components_;
    for (auto& c : comps)
      if (c->live_) Call(*c, "OnAppPause", [&] { c->OnAppPause(paused); });
  }
}

void Lifecycle::BroadcastQuit(const std::vector<SceneObject*>& objects) {
  for (SceneObject* o : objects) {
    if (!o->ActiveInHierarchy()) continue;
    std::vector<std::shared_ptr<Component>> comps = o->components_;
    for (auto& c : comps)
      if (c->created_ && !c->dead_) Call(*c, "OnAppQuit", [&] { c->OnAppQuit(); });
  }
}

}  // namespace eng
