/*
 * Stores position, rotation and scale in parent space and derives the world values through the
 * parent chain. The setters write a local value and call MarkDirty, which flags the whole subtree
 * and tells the watchers; the matrix is rebuilt when LocalToWorld is next asked for. World setters
 * convert into parent space and then use the local setters. SetParent relinks the object first and
 * settles its activity with Lifecycle last.
 */
#include "engine/scene/Transform.h"

#include <algorithm>

#include "engine/log/Log.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneChanges.h"
#include "engine/scene/SceneManager.h"

namespace eng {

void TransformWatcher::Watch(Transform* t) {
  if (t == watched_) return;
  if (watched_) {
    // Walks the links rather than the watchers, so the head of the list and a later entry are
    // unhooked in the same way.
    TransformWatcher** link = &watched_->watchers_;
    while (*link && *link != this) link = &(*link)->next_;
    if (*link) *link = next_;
  }
  next_ = nullptr;
  watched_ = t;
  if (t) {
    next_ = t->watchers_;
    t->watchers_ = this;
  }
}

Transform::~Transform() {
  for (TransformWatcher* w = watchers_; w;) {
    TransformWatcher* next = w->next_;
    // Clearing this keeps the watcher's own destructor from walking the list of a transform that
    // is gone.
    w->watched_ = nullptr;
    w->next_ = nullptr;
    w = next;
  }
}

void Transform::MarkDirty() {
  SceneChanges::Note();
  // Set before the watchers run, so one that reads this matrix gets the new one. There is no early
  // return when already dirty: watchers hear each change, not just the first since the last
  // rebuild.
  dirty_ = true;
  for (TransformWatcher* w = watchers_; w; w = w->next_) w->OnTransformChanged();
  for (Transform* c : children_) c->MarkDirty();
}

void Transform::WorkOutWorld() const {
  Mat4 local = Mat4::TRS(localPosition_, localRotation_, localScale_);
  // Asking the parent through LocalToWorld rebuilds any dirty ancestors first.
  world_ = parent_ ? parent_->LocalToWorld() * local : local;
  ++worldVersion_;
  dirty_ = false;
}

Vec3 Transform::Position() const {
  if (!parent_) return localPosition_;
  if (!dirty_) return world_.GetPosition();
  // The world matrix's last column without working out the whole matrix
  // (a mover that moves, reads where it is, then turns works it out once).
  return parent_->LocalToWorld().MultiplyPoint3x4(localPosition_);
}

void Transform::SetPosition(Vec3 p) {
  SetLocalPosition(parent_ ? parent_->WorldToLocal().MultiplyPoint3x4(p) : p);
}

Quat Transform::Rotation() const {
  // Multiplies the rotations up the chain instead of reading the matrix, so scale does not enter
  // into it.
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quat q) {
  SetLocalRotation(parent_ ? Quat::Inverse(parent_->Rotation()) * q : q);
}

Vec3 Transform::LossyScale() const {
  if (!parent_) return localScale_;
  Vec3 ps = parent_->LossyScale();
  return {ps.x * localScale_.x, ps.y * localScale_.y, ps.z * localScale_.z};
}

void Transform::SetLocalPosition(Vec3 p) {
  localPosition_ = p;
  MarkDirty();
}

void Transform::SetLocalRotation(Quat q) {
  localRotation_ = q.Normalized();
  MarkDirty();
}

void Transform::SetLocalScale(Vec3 s) {
  localScale_ = s;
  MarkDirty();
}

void Transform::LookAt(Vec3 worldPoint, Vec3 worldUp) {
  Vec3 d = worldPoint - Position();
  // Closer than about 1e-6 units there is no usable direction, and the rotation stays as it is.
  if (d.SqrMagnitude() < 1e-12f) return;
  SetRotation(Quat::LookRotation(d, worldUp));
}

void Transform::Rotate(Vec3 euler, Space space) {
  Quat r = Quat::Euler(euler);
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * r);
  } else {
    Quat world = Rotation();
    // The product reduces to r * world, a turn about the world axes.
    SetRotation(world * (Quat::Inverse(world) * r * world));
  }
}

void Transform::Rotate(Vec3 axis, float degrees, Space space) {
  if (space == Space::Self) {
    SetLocalRotation(localRotation_ * Quat::AngleAxis(degrees, axis));
  } else {
    SetRotation(Quat::AngleAxis(degrees, axis) * Rotation());
  }
}

void Transform::Translate(Vec3 delta, Space space) {
  // TransformDirection only rotates, so a scaled object still moves by the full length of delta.
  SetPosition(Position() + (space == Space::Self ? TransformDirection(delta) : delta));
}

void Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return;
  // A cycle would make the parent walks and MarkDirty run without end.
  if (parent == this || (parent && parent->IsChildOf(*this))) {
    Log::Error("Cannot make \"" + Name() + "\" a child of itself or of its own descendant.", this);
    return;
  }
  // The world values have to be read while the old parent is still linked.
  Vec3 wp = Position();
  Quat wr = Rotation();
  Vec3 ws = LossyScale();
  if (parent_) {
    auto& ch = parent_->children_;
    ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
  }
  SceneObject& self = Owner();
  const bool wasActive = self.ActiveInHierarchy();
  parent_ = parent;
  if (parent) {
    parent->children_.push_back(this);
    Scene& target = parent->Owner().OwnerScene();
    if (&target != &self.OwnerScene()) target.Manager().MoveToScene(self, target);
  }
  if (keepWorld) {
    Mat4 inv = parent ? parent->WorldToLocal() : Mat4{};
    localPosition_ = parent ? inv.MultiplyPoint3x4(wp) : wp;
    localRotation_ = parent ? (Quat::Inverse(parent->Rotation()) * wr).Normalized() : wr;
    Vec3 ps = parent ? parent->LossyScale() : Vec3::One();
    // A world scale of 6 under a parent scale of 2 gives a local 3. A parent axis of zero gives 0
    // instead of a division by zero.
    localScale_ = {ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0};
  }
  MarkDirty();
  OnParentChanged(keepWorld);
  // Moving under an inactive parent (or out of one) changes the activity of the subtree.
  const bool nowActive = self.ActiveInHierarchy();
  Lifecycle& life = self.OwnerScene().Manager().Life();
  if (wasActive && !nowActive) {
    // The object is already under its new parent: run the disable steps as for SetActive(false).
    bool keep = self.activeSelf_;
    life.ObjectDeactivating(self);
    // The object is inactive because of its parent, not by its own flag, so it can become active
    // again when moved out.
    self.activeSelf_ = keep;
    SceneChanges::Note();
  } else if (!wasActive && nowActive) {
    life.ObjectActivated(self);
  }
}

void Transform::OnParentChanged(bool) {}

Transform* Transform::GetChild(int i) const {
  if (i < 0 || i >= ChildCount()) return nullptr;
  return children_[static_cast<std::size_t>(i)];
}

int Transform::SiblingIndex() const {
  if (!parent_) {
    // A root has no parent list, so its index is its place among the scene's roots, or 0 when it
    // is not found there.
    auto roots = Owner().OwnerScene().RootObjects();
    for (std::size_t i = 0; i < roots.size(); ++i)
      if (&roots[i]->GetTransform() == this) return static_cast<int>(i);
    return 0;
  }
  auto& ch = parent_->children_;
  return static_cast<int>(std::find(ch.begin(), ch.end(), this) - ch.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent_) return;
  auto& ch = parent_->children_;
  ch.erase(std::remove(ch.begin(), ch.end(), this), ch.end());
  // Clamped after the removal: with 4 children 3 remain, so SetAsLastSibling's index of 4 becomes
  // 3, the end.
  index = std::clamp(index, 0, static_cast<int>(ch.size()));
  ch.insert(ch.begin() + index, this);
  SceneChanges::Note();
}

void Transform::SetAsLastSibling() {
  if (!parent_) return;
  SetSiblingIndex(static_cast<int>(parent_->children_.size()));
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

bool Transform::IsChildOf(const Transform& other) const {
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &other) return true;
  return false;
}

Transform* Transform::Find(std::string_view path) const {
  const Transform* cur = this;
  while (!path.empty()) {
    auto slash = path.find('/');
    std::string_view part = path.substr(0, slash);
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    // Empty segments are skipped, so "a//b" finds the same as "a/b"; an empty path returns this
    // transform.
    if (part.empty()) continue;
    const Transform* next = nullptr;
    for (Transform* c : cur->children_)
      if (c->Owner().Name() == part) {
        next = c;
        break;
      }
    if (!next) return nullptr;
    cur = next;
  }
  return const_cast<Transform*>(cur);
}

void Transform::DetachChildren() {
  // SetParent erases from children_, so the loop needs its own copy.
  auto copy = children_;
  for (Transform* c : copy) c->SetParent(nullptr, true);
}

}  // namespace eng
