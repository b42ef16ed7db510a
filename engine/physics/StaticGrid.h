#pragma once
// The colliders without a body, filed by their world boxes in a grid over the
// ground plane (x and z), so that a ray only tests the colliders of the cells
// it crosses. Colliders wider than a quarter of the grid are kept aside and
// tested by every ray.
#include <functional>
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
  void Walk(const Ray& ray, float maxDistance, const std::function<float(Collider&)>& visit) const;
  int Size() const { return static_cast<int>(entries_.size()); }

 private:
  struct Entry {
    Collider* collider;
  };
  int CellOf(float v, float origin, int count) const;
  void VisitCell(int cx, int cz, float& limit, const std::function<float(Collider&)>& visit) const;

  std::vector<Entry> entries_;
  std::vector<int> wide_;                // entries tested by every ray
  std::vector<std::vector<int>> cells_;  // entry indices per cell, row-major (z rows of x cells)
  mutable std::vector<unsigned> seen_;   // per entry: the walk that last tested it
  mutable unsigned walk_ = 0;
  float minX_ = 0, minZ_ = 0, cell_ = 1;
  int nx_ = 0, nz_ = 0;
};

}  // namespace eng
