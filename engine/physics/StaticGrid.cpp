/*
 * Files colliders by the x and z extent of their boxes. Build measures the whole extent, derives a
 * cell size, then enters each collider's index in the cells its box touches, or in the wide list
 * if they are too many. Marks in seen_ let lookups skip a collider already met in another cell.
 */
#include "engine/physics/StaticGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/physics/Collider.h"

namespace eng {

void StaticGrid::Build(const std::vector<Collider*>& colliders) {
  // The lists keep their memory: a grid filed again (a collider came, went
  // or changed) reuses it.
  entries_.clear();
  wide_.clear();
  for (std::vector<int>& cell : cells_) cell.clear();
  seen_.assign(colliders.size(), 0);
  walk_ = 0;
  nx_ = nz_ = 0;
  if (colliders.empty()) return;
  float minX = std::numeric_limits<float>::max(), minZ = minX, maxX = -minX, maxZ = -minX, sizes = 0;
  for (Collider* c : colliders) {
    const Bounds& b = c->GetBounds();
    minX = std::min(minX, b.Min().x);
    minZ = std::min(minZ, b.Min().z);
    maxX = std::max(maxX, b.Max().x);
    maxZ = std::max(maxZ, b.Max().z);
    sizes += std::max(b.Size().x, b.Size().z);
    entries_.push_back({c});
  }
  // Cells about twice the mean collider, at most 128 a side.
  const float span = std::max({maxX - minX, maxZ - minZ, 1e-3f});
  // Ten colliders 2 wide across a span of 100 get cells of 4, so 26 a side; the last floor keeps
  // the size above zero for point-sized boxes.
  cell_ = std::max({2 * sizes / static_cast<float>(colliders.size()), span / 128, 1e-3f});
  minX_ = minX;
  minZ_ = minZ;
  nx_ = std::max(1, static_cast<int>(std::ceil((maxX - minX) / cell_)) + 1);
  nz_ = std::max(1, static_cast<int>(std::ceil((maxZ - minZ) / cell_)) + 1);
  const std::size_t cellCount = static_cast<std::size_t>(nx_) * static_cast<std::size_t>(nz_);
  if (cells_.size() < cellCount) cells_.resize(cellCount);
  // The floor of 4 matters on small grids: among 9 cells, a collider covering 4 is still filed.
  const long quarter = std::max(4L, static_cast<long>(cellCount) / 4);
  for (int i = 0; i < static_cast<int>(entries_.size()); ++i) {
    const Bounds& b = entries_[static_cast<std::size_t>(i)].collider->GetBounds();
    const int x0 = CellOf(b.Min().x, minX_, nx_), x1 = CellOf(b.Max().x, minX_, nx_);
    const int z0 = CellOf(b.Min().z, minZ_, nz_), z1 = CellOf(b.Max().z, minZ_, nz_);
    if (static_cast<long>(x1 - x0 + 1) * (z1 - z0 + 1) > quarter) {
      wide_.push_back(i);
      continue;
    }
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) cells_[static_cast<std::size_t>(z * nx_ + x)].push_back(i);
  }
}

// A new number makes old marks stale without clearing them. On wrapping to 0 they could match
// again, so they are wiped and counting restarts at 1.
void StaticGrid::NextWalk() const {
  if (++walk_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    walk_ = 1;
  }
}

}  // namespace eng
