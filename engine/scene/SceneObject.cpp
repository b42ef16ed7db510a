/*
 * Keeps a scene object's components and active flag, and walks the hierarchy through the links
 * held by the transforms. Attaching stores a component, drops the kept look-ups, then tells the
 * scene's Lifecycle. The transform has to be attached first, because later components copy its
 * pointer and the subtree walk dereferences it.
 */
#include "engine/scene/SceneObject.h"

#include "engine/scene/RectTransform.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/Transform.h"

namespace eng {

SceneObject::SceneObject(std::string name, Scene& scene) : Object(std::move(name)), scene_(&scene) {}

SceneObject::~SceneObject() = default;

void SceneObject::SetName(std::string name) {
  // The components carry the object's name too; the string is moved from only after they have
  // copied it.
  for (auto& c : components_) c->SetName(name);
  Object::SetName(std::move(name));
}

bool SceneObject::ActiveInHierarchy() const {
  for (const SceneObject* o = this; o; o = o->ParentObject())
    if (!o->activeSelf_) return false;
  return true;
}

void SceneObject::SetActive(bool active) {
  if (activeSelf_ == active) return;
  SceneChanges::Note();
  Lifecycle& life = scene_->Manager().Life();
  const bool was = ActiveInHierarchy();
  if (!active) {
    if (was) {
      // The flag is not cleared here but left to ObjectDeactivating; SetParent saves and restores
      // it around the same call.
      life.ObjectDeactivating(*this);
    } else {
      activeSelf_ = false;
    }
    return;
  }
  activeSelf_ = true;
  // Under an inactive parent only the flag changes, and Lifecycle hears nothing.
  if (!was && ActiveInHierarchy()) life.ObjectActivated(*this);
}

SceneObject* SceneObject::ParentObject() const {
  Transform* p = transform_ ? transform_->Parent() : nullptr;
  return p ? &p->Owner() : nullptr;
}

std::vector<SceneObject*> SceneObject::Subtree(bool includeInactive) const {
  std::vector<SceneObject*> out;
  Subtree(includeInactive, out);
  return out;
}

void SceneObject::Subtree(bool includeInactive, std::vector<SceneObject*>& out) const {
  out.clear();
  AnyInSubtree(includeInactive, [&](SceneObject& o) {
    out.push_back(&o);
    return false;
  });
}

bool SceneObject::VisitSubtree(bool includeInactive, bool (*visit)(SceneObject&, void*), void* fn) const {
  // An inactive object cuts off its whole branch. Ancestors of the starting object are not
  // checked.
  if (!includeInactive && !activeSelf_) return false;
  if (visit(const_cast<SceneObject&>(*this), fn)) return true;
  for (const Transform* child : transform_->Children())
    if (child->Owner().VisitSubtree(includeInactive, visit, fn)) return true;
  return false;
}

SceneObject::ComponentLookup SceneObject::LookUp(const std::type_info& type,
                                                 void* (*cast)(Component*)) const {
  for (const ComponentLookup& l : lookups_)
    if (l.type == &type) return l;
  ComponentLookup l{&type, nullptr, 0};
  for (const auto& c : components_)
    if (void* t = cast(c.get())) {
      // The pointer is kept as already cast to the asked type, so GetComponent can cast it
      // straight back. A count of zero is kept as well.
      if (l.count++ == 0) l.first = t;
    }
  lookups_.push_back(l);
  return l;
}

void SceneObject::AttachTransform(std::shared_ptr<Transform> t) {
  t->owner_ = this;
  t->transform_ = t.get();
  t->SetName(Name());
  transform_ = t.get();
  components_.push_back(std::move(t));
  ComponentsChanged();
  scene_->Manager().Life().ComponentAdded(*transform_);
}

void SceneObject::Attach(std::shared_ptr<Component> c, int order, bool update, bool fixed, bool late,
                         bool pointer, bool overlaps) {
  c->owner_ = this;
  c->transform_ = transform_;
  c->order_ = order;
  c->hasUpdate_ = update;
  c->hasFixedUpdate_ = fixed;
  c->hasLateUpdate_ = late;
  c->hasColliderPointer_ = pointer;
  c->hasOverlaps_ = overlaps;
  c->SetName(Name());
  // Taken before the move below empties the pointer.
  Component& ref = *c;
  components_.push_back(std::move(c));
  ComponentsChanged();
  scene_->Manager().Life().ComponentAdded(ref);
}

}  // namespace eng
