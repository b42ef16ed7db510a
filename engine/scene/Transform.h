#pragma once
// Position, rotation and scale of a scene object, and its place in the
// hierarchy. Left-handed, y up, z forward; Euler angles in degrees applied z,
// then x, then y, read back in 0..360. World matrices are cached.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Mat4.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Component.h"

namespace eng {

class Transform;

// Hears every change of one transform's world matrix, its own or through a
// parent, as the change is made (the matrix itself is worked out later). The
// physics files its moving colliders this way instead of looking at every one.
// A watcher and its transform may go in either order.
class TransformWatcher {
 public:
  TransformWatcher() = default;
  TransformWatcher(const TransformWatcher&) = delete;
  TransformWatcher& operator=(const TransformWatcher&) = delete;
  // Watches `t` from now on (null: nothing).
  void Watch(Transform* t);
  Transform* Watched() const { return watched_; }
  // Called inside the change: must not change the hierarchy or the watchers.
  virtual void OnTransformChanged() = 0;

 protected:
  ~TransformWatcher() { Watch(nullptr); }

 private:
  friend class Transform;
  Transform* watched_ = nullptr;
  TransformWatcher* next_ = nullptr;
};

class Transform : public Component {
 public:
  Transform() = default;
  ~Transform() override;

  // World space.
  Vec3 Position() const;
  void SetPosition(Vec3 p);
  Quat Rotation() const;
  void SetRotation(Quat q);
  Vec3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vec3 e) { SetRotation(Quat::Euler(e)); }
  // Approximate world scale (exact without rotated, non-uniformly scaled parents).
  Vec3 LossyScale() const;

  // Parent space.
  Vec3 LocalPosition() const { return localPosition_; }
  virtual void SetLocalPosition(Vec3 p);
  Quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quat q);
  Vec3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vec3 e) { SetLocalRotation(Quat::Euler(e)); }
  Vec3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vec3 s);

  Vec3 Forward() const { return Rotation() * Vec3::Forward(); }
  Vec3 Right() const { return Rotation() * Vec3::Right(); }
  Vec3 Up() const { return Rotation() * Vec3::Up(); }
  void SetForward(Vec3 f) { SetRotation(Quat::LookRotation(f)); }

  const Mat4& LocalToWorld() const {
    if (dirty_) WorkOutWorld();
    return world_;
  }
  // Changes whenever LocalToWorld() changes (read after it): caches built on
  // the world matrix compare it.
  std::uint64_t WorldVersion() const { return worldVersion_; }
  // Whether the world matrix is still the one of `version` (nothing changed since).
  bool WorldIs(std::uint64_t version) const { return !dirty_ && worldVersion_ == version; }
  Mat4 WorldToLocal() const { return LocalToWorld().Inverse(); }
  Vec3 TransformPoint(Vec3 p) const { return LocalToWorld().MultiplyPoint3x4(p); }
  Vec3 InverseTransformPoint(Vec3 p) const { return WorldToLocal().MultiplyPoint3x4(p); }
  Vec3 TransformDirection(Vec3 d) const { return Rotation() * d; }
  Vec3 InverseTransformDirection(Vec3 d) const { return Quat::Inverse(Rotation()) * d; }
  Vec3 TransformVector(Vec3 v) const { return LocalToWorld().MultiplyVector(v); }

  void LookAt(Vec3 worldPoint, Vec3 worldUp = Vec3::Up());
  void LookAt(const Transform& target, Vec3 worldUp = Vec3::Up()) { LookAt(target.Position(), worldUp); }
  enum class Space { Self, World };
  void Rotate(Vec3 eulerDegrees, Space space = Space::Self);
  void Rotate(Vec3 axis, float degrees, Space space = Space::Self);
  void Translate(Vec3 delta, Space space = Space::Self);

  // Hierarchy.
  Transform* Parent() const { return parent_; }
  // Moves the object under `parent` (null: to the root of its scene). With
  // keepWorld the world position, rotation and scale stay as they are.
  void SetParent(Transform* parent, bool keepWorld = true);
  int ChildCount() const { return static_cast<int>(children_.size()); }
  Transform* GetChild(int i) const;
  const std::vector<Transform*>& Children() const { return children_; }
  int SiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  void SetAsLastSibling();
  Transform& Root();
  bool IsChildOf(const Transform& other) const;
  // Descendant by relative path "a/b/c" (direct children per segment); null when missing.
  Transform* Find(std::string_view path) const;
  void DetachChildren();

 protected:
  // A change of this transform's parent-space values or of its parent.
  void MarkDirty();
  virtual void OnParentChanged(bool keepWorld);
  Vec3 localPosition_;

 private:
  friend class SceneObject;
  friend class Scene;
  friend class Lifecycle;
  friend class TransformWatcher;
  void WorkOutWorld() const;
  Quat localRotation_;
  Vec3 localScale_{1, 1, 1};
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  mutable Mat4 world_;
  mutable std::uint64_t worldVersion_ = 0;
  mutable bool dirty_ = true;
  TransformWatcher* watchers_ = nullptr;
};

}  // namespace eng
