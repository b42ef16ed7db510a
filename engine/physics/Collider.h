#pragma once
// Base of the colliders: a volume on a scene object that rays hit, that
// overlaps other volumes (a trigger reports them) and that dynamic bodies
// rest on. Only enabled colliders on active objects take part; the object's
// layer filters rays and its tag is what game code compares.
#include <array>
#include <cstdint>
#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Mat4.h"
#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/physics/WorldShape.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"

namespace eng {

class PhysicsWorld;
class Rigidbody;

// Friction and bounce of a surface; a contact uses the mean of both sides.
struct PhysicsMaterial {
  float friction = 0.6f;
  float bounciness = 0;
};

class Collider : public Component {
 public:
  bool IsTrigger() const { return isTrigger_; }
  void SetIsTrigger(bool trigger) { isTrigger_ = trigger; }
  PhysicsMaterial material;

  // The body this collider moves with: the nearest active Rigidbody on its
  // object or a parent; null for a static collider.
  Rigidbody* AttachedRigidbody() const;
  // The volume in world space (kept until the transform or the settings change).
  const WorldShape& Shape() const;
  // The world-space box around the volume.
  const Bounds& GetBounds() const;
  Vec3 ClosestPoint(Vec3 p) const { return Shape().ClosestPoint(p); }
  // This collider alone, whatever its layer or trigger flag.
  std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance) const;

  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 protected:
  // The volume for the object's local-to-world matrix.
  virtual WorldShape ShapeFor(const Mat4& localToWorld) const = 0;
  // The settings the volume depends on besides the transform.
  using ShapeKey = std::array<float, 8>;
  virtual ShapeKey Key() const = 0;

 private:
  friend class PhysicsWorld;
  // Tells the world when the collider's transform moves while it is signed in.
  struct MoveWatch final : TransformWatcher {
    explicit MoveWatch(Collider& c) : collider(c) {}
    ~MoveWatch() = default;
    void OnTransformChanged() override;
    Collider& collider;
  };
  MoveWatch moveWatch_{*this};
  bool isTrigger_ = false;
  PhysicsWorld* world_ = nullptr;
  int worldIndex_ = -1;
  mutable Rigidbody* body_ = nullptr;
  mutable long bodyEpoch_ = -1;
  mutable WorldShape shape_;
  mutable Bounds bounds_;
  mutable ShapeKey shapeKey_{};
  mutable std::uint64_t shapeVersion_ = ~std::uint64_t{0};
  // Counts the volume's changes; the world compares it with what it paired
  // and filed last, so that a collider that stayed put costs nothing.
  mutable std::uint64_t shapeChanges_ = 0;
  std::uint64_t pairedShape_ = ~std::uint64_t{0};
  std::uint64_t filedShape_ = ~std::uint64_t{0};
  bool pairedTrigger_ = false;
  Rigidbody* pairedBody_ = nullptr;
  // The world's ray filing of colliders with a body: the place in its list
  // (-1: not filed there) and whether a move since the filing is on record.
  int bodySlot_ = -1;
  bool moveNoted_ = false;
};

// The lengths of a matrix's three axis columns (the world scale along them).
Vec3 AxisScales(const Mat4& m);
// The world box of a local-space box (box and mesh colliders).
WorldShape LocalBoxShape(const Mat4& m, Vec3 center, Vec3 size);

}  // namespace eng
