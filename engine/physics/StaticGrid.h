#pragma once
// The colliders without a body, filed by their world boxes in a grid over the
// ground plane (x and z), so that a ray only tests the colliders of the cells
// it crosses. Colliders wider than a quarter of the grid are kept aside and
// tested by every ray.
#include <type_traits>
#include <vector>

#include "engine/math/Bounds.h"
#include "engine/math/Ray.h"

namespace eng {

class Collider;

class StaticGrid {
 public:
  void Build(const std::vector<Collider*>& colliders);
  // Calls visit on each collider filed where the ray passes within maxDistance,
  // once each, nearest cells first. visit returns the distance still of
  // interest (the nearest hit so far, or maxDistance); cells beyond it are skipped.
  template <class F>
  void Walk(const Ray& ray, float maxDistance, F&& visit) const {
    using Visit = std::remove_reference_t<F>;
    WalkWith(
        ray, maxDistance, [](void* f, Collider& c) { return (*static_cast<Visit*>(f))(c); }, &visit);
  }
  // Calls visit on each collider filed in the cells under the box (x and z),
  // once each; a superset of those whose boxes overlap it.
  template <class F>
  void Query(const Vec3& min, const Vec3& max, F&& visit) const {
    if (entries_.empty()) return;
    NextWalk();
    for (int i : wide_) Take(i, visit);
    const int x0 = CellOf(min.x, minX_, nx_), x1 = CellOf(max.x, minX_, nx_);
    const int z0 = CellOf(min.z, minZ_, nz_), z1 = CellOf(max.z, minZ_, nz_);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x)
        for (int i : cells_[static_cast<std::size_t>(z * nx_ + x)]) Take(i, visit);
  }
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Collider* collider;
  };
  using Visitor = float (*)(void* visit, Collider& c);
  void WalkWith(const Ray& ray, float maxDistance, Visitor call, void* visit) const;
  // The cell along one side, clamped to the grid (not a number: the first).
  int CellOf(float v, float origin, int count) const {
    const float c = (v - origin) / cell_;
    return !(c >= 1) ? 0 : c >= static_cast<float>(count - 1) ? count - 1 : static_cast<int>(c);
  }
  void NextWalk() const;
  template <class F>
  void Take(int i, F& visit) const {
    auto& seen = seen_[static_cast<std::size_t>(i)];
    if (seen == walk_) return;
    seen = walk_;
    visit(*entries_[static_cast<std::size_t>(i)].collider);
  }
  void VisitCell(int cx, int cz, float& limit, Visitor call, void* visit) const;

  std::vector<Entry> entries_;
  std::vector<int> wide_;                // entries tested by every ray
  std::vector<std::vector<int>> cells_;  // entry indices per cell, row-major (z rows of x cells)
  mutable std::vector<unsigned> seen_;   // per entry: the walk that last tested it
  mutable unsigned walk_ = 0;
  float minX_ = 0, minZ_ = 0, cell_ = 1;
  int nx_ = 0, nz_ = 0;
};

}  // namespace eng
