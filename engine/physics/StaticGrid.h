#pragma once
// The colliders without a body, filed by their world boxes in a grid over the
// ground plane (x and z), so that a ray only tests the colliders of the cells
// it crosses. Colliders wider than a quarter of the grid are kept aside and
// tested by every ray.
#include <algorithm>
#include <cmath>
#include <cstddef>
#include <limits>
#include <utility>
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
  // (Written out here so that the visit, a ray's test of one collider, is
  // compiled into the walk.)
  template <class F>
  void Walk(const Ray& ray, float maxDistance, F&& visit) const;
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
  template <class F>
  void VisitCell(int cx, int cz, float& limit, F& visit) const {
    for (int i : cells_[static_cast<std::size_t>(cz * nx_ + cx)]) {
      if (seen_[static_cast<std::size_t>(i)] == walk_) continue;
      seen_[static_cast<std::size_t>(i)] = walk_;
      limit = std::min(limit, visit(*entries_[static_cast<std::size_t>(i)].collider));
    }
  }

  std::vector<Entry> entries_;
  std::vector<int> wide_;                // entries tested by every ray
  std::vector<std::vector<int>> cells_;  // entry indices per cell, row-major (z rows of x cells)
  mutable std::vector<unsigned> seen_;   // per entry: the walk that last tested it
  mutable unsigned walk_ = 0;
  float minX_ = 0, minZ_ = 0, cell_ = 1;
  int nx_ = 0, nz_ = 0;
};

template <class F>
void StaticGrid::Walk(const Ray& ray, float maxDistance, F&& visit) const {
  if (entries_.empty()) return;
  NextWalk();
  float limit = maxDistance;
  for (int i : wide_) {
    seen_[static_cast<std::size_t>(i)] = walk_;
    limit = std::min(limit, visit(*entries_[static_cast<std::size_t>(i)].collider));
  }
  // Clip the ray's ground track to the grid, then step cell by cell (2-D DDA).
  const float gx0 = minX_, gz0 = minZ_, gx1 = minX_ + cell_ * static_cast<float>(nx_),
              gz1 = minZ_ + cell_ * static_cast<float>(nz_);
  const float ox = ray.origin.x, oz = ray.origin.z, dx = ray.direction.x, dz = ray.direction.z;
  float t0 = 0, t1 = limit;
  auto clip = [&](float o, float d, float lo, float hi) {
    if (std::fabs(d) < 1e-12f) return o >= lo && o <= hi;
    float a = (lo - o) / d, b = (hi - o) / d;
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    return t0 <= t1;
  };
  if (!clip(ox, dx, gx0, gx1) || !clip(oz, dz, gz0, gz1)) return;
  int cx = CellOf(ox + dx * t0, minX_, nx_), cz = CellOf(oz + dz * t0, minZ_, nz_);
  const int sx = dx > 0 ? 1 : -1, sz = dz > 0 ? 1 : -1;
  const float inf = std::numeric_limits<float>::infinity();
  auto boundary = [&](int c, int s, float origin) {
    return origin + cell_ * static_cast<float>(s > 0 ? c + 1 : c);
  };
  float nextX = std::fabs(dx) < 1e-12f ? inf : (boundary(cx, sx, minX_) - ox) / dx;
  float nextZ = std::fabs(dz) < 1e-12f ? inf : (boundary(cz, sz, minZ_) - oz) / dz;
  const float stepX = std::fabs(dx) < 1e-12f ? inf : cell_ / std::fabs(dx);
  const float stepZ = std::fabs(dz) < 1e-12f ? inf : cell_ / std::fabs(dz);
  float enter = t0;
  for (;;) {
    if (enter > limit || enter > t1) return;
    VisitCell(cx, cz, limit, visit);
    if (nextX < nextZ) {
      enter = nextX;
      nextX += stepX;
      cx += sx;
    } else {
      enter = nextZ;
      nextZ += stepZ;
      cz += sz;
    }
    if (cx < 0 || cz < 0 || cx >= nx_ || cz >= nz_ || enter == inf) return;
  }
}

}  // namespace eng
