#pragma once
// The colliders with a body, filed by their world boxes in cells over the
// ground plane (x and z) for the rays. Unlike the still colliders' grid it is
// unbounded (the cells are hashed into buckets) and one collider is filed
// anew when it moved, so a frame in which every mover moves and casts a short
// ray costs a few cells per ray instead of a test of every mover. Colliders
// that span many cells, or lie where no cell can be named, are tested by
// every ray.
#include <cstdint>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"

namespace eng {

class Collider;

class BodyGrid {
 public:
  // Files the colliders; a collider's slot is its place in the list.
  void Build(const std::vector<Collider*>& colliders);
  // Files the collider of `slot` where its box lies now.
  void Refile(int slot);
  // The slots of the colliders whose cells the ray's ground track crosses
  // within maxDistance (every slot when that track covers more cells than
  // there are colliders), once each and in slot order, into `out`.
  void Candidates(const Ray& ray, float maxDistance, std::vector<int>& out) const;
  int Size() const { return static_cast<int>(places_.size()); }

 private:
  struct Place {
    std::int32_t x0 = 0, z0 = 0, x1 = -1, z1 = -1;  // the cells it covers (none when x1 < x0)
    bool wide = false;                              // tested by every ray instead
    bool operator==(const Place&) const = default;
  };
  Place PlaceOf(const Bounds& box) const;
  std::vector<int>& Bucket(std::int32_t x, std::int32_t z);
  const std::vector<int>& Bucket(std::int32_t x, std::int32_t z) const;
  void File(int slot, const Place& p);
  void Unfile(int slot, const Place& p);
  void Grow(const Bounds& box);

  std::vector<Collider*> colliders_;
  std::vector<Place> places_;
  std::vector<std::vector<int>> buckets_;  // slots by hashed cell; a power of two of them
  std::vector<int> wide_;
  float cell_ = 1;
  // Around every box filed in cells since the build (it only grows): a ray without an
  // end is followed only this far.
  float minX_ = 0, minZ_ = 0, maxX_ = -1, maxZ_ = -1;
  mutable std::vector<std::uint32_t> seen_;  // per slot: the query that last found it
  mutable std::uint32_t query_ = 0;
};

}  // namespace eng
