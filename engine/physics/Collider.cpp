/*
 * Caches each collider's world volume and body, and signs the collider in and out of the physics
 * world. Shape rebuilds the volume and its box together when the settings or the transform's
 * version differ; GetBounds and Raycast go through it, so they see the current volume. Each
 * rebuild raises shapeChanges_, by which the world notices what to pair and file again.
 */
#include "engine/physics/Collider.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {

Vec3 AxisScales(const Mat4& m) {
  return {m.GetColumn(0).XYZ().Magnitude(), m.GetColumn(1).XYZ().Magnitude(),
          m.GetColumn(2).XYZ().Magnitude()};
}

Transform& RaycastHit::GetTransform() const {
  return collider->GetTransform();
}

Rigidbody* RaycastHit::GetRigidbody() const {
  return collider ? collider->AttachedRigidbody() : nullptr;
}

Rigidbody* Collider::AttachedRigidbody() const {
  const long epoch = world_ ? world_->BodyEpoch() : -2;
  // The world raises its epoch when a body joins or leaves. Without a world the epoch is negative
  // and the search runs on every call.
  if (epoch != bodyEpoch_ || epoch < 0) {
    body_ = nullptr;
    for (const SceneObject* o = &Owner(); o && !body_; o = o->ParentObject())
      for (Rigidbody* b : o->GetComponents<Rigidbody>())
        if (b->IsActiveAndEnabled()) {
          body_ = b;
          break;
        }
    bodyEpoch_ = epoch;
  }
  return body_;
}

namespace {

// The settings compared bit for bit: one wide compare instead of eight, and a
// key that is not a number still matches itself.
bool SameKey(const std::array<float, 8>& a, const std::array<float, 8>& b) {
  return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

}  // namespace

const WorldShape& Collider::Shape() const {
  const Transform& t = GetTransform();
  const ShapeKey key = Key();
  const bool sameKey = SameKey(key, shapeKey_);
  if (sameKey && t.WorldIs(shapeVersion_)) return shape_;
  const Mat4& m = t.LocalToWorld();
  // Checked again once the matrix is fetched: if nothing differs, the count stays and the world
  // has nothing to refile.
  if (t.WorldVersion() != shapeVersion_ || !sameKey) {
    shape_ = ShapeFor(m);
    bounds_ = shape_.Aabb();
    shapeVersion_ = t.WorldVersion();
    shapeKey_ = key;
    ++shapeChanges_;
  }
  return shape_;
}

const Bounds& Collider::GetBounds() const {
  // Called to bring bounds_ up to date.
  Shape();
  return bounds_;
}

std::optional<RaycastHit> Collider::Raycast(const Ray& ray, float maxDistance) const {
  auto hit = Shape().Raycast(ray, maxDistance);
  if (!hit) return std::nullopt;
  return RaycastHit{const_cast<Collider*>(this), ray.GetPoint(hit->distance), hit->normal, hit->distance};
}

void Collider::MoveWatch::OnTransformChanged() {
  if (collider.world_ && collider.worldIndex_ >= 0) collider.world_->NoteMoved(collider);
}

void Collider::OnEnable() {
  // Throws std::logic_error when no engine is running.
  PhysicsWorld::Current().Add(*this);
}

void Collider::OnDisable() {
  if (world_) world_->Remove(*this);
}

void Collider::OnDestroy() {
  // Overlaps still on record get their exit at the next step; the world keeps
  // this collider's memory until then.
  if (PhysicsWorld* w = PhysicsWorld::Find()) w->Retain(*this);
}

WorldShape LocalBoxShape(const Mat4& m, Vec3 center, Vec3 size) {
  const Vec3 scale = AxisScales(m);
  Vec3 axes[3];
  Vec3 half;
  for (int i = 0; i < 3; ++i) {
    const Vec3 col = m.GetColumn(i).XYZ();
    Vec3 unit;
    unit[i] = 1;
    // An axis scaled to nothing has no direction left, so a unit axis stands in and the half
    // extent is practically 0.
    axes[i] = scale[i] > 1e-12f ? col / scale[i] : unit;
    half[i] = std::fabs(size[i]) * 0.5f * scale[i];
  }
  return WorldShape::Box(m.MultiplyPoint3x4(center), axes, half);
}

}  // namespace eng
