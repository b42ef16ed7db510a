#include "engine/physics/BodyGrid.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/physics/Collider.h"

namespace eng {
namespace {

// Cells further out than this from the origin are not named: such boxes are tested by every ray.
constexpr float kFarthestCell = 1 << 24;
// A box over more cells than this is tested by every ray.
constexpr long kMostCells = 16;

// floor(v) for |v| below kFarthestCell.
std::int32_t Floor(float v) {
  const auto i = static_cast<std::int32_t>(v);
  return i - (v < static_cast<float>(i));
}

}  // namespace

void BodyGrid::Build(const std::vector<Collider*>& colliders) {
  colliders_ = colliders;
  const std::size_t n = colliders_.size();
  places_.assign(n, Place{});
  wide_.clear();
  seen_.assign(n, 0);
  query_ = 0;
  // Cells about twice the mean box across.
  float sizes = 0;
  int sized = 0;
  for (Collider* c : colliders_) {
    const Vec3 s = c->GetBounds().Size();
    const float across = std::max(s.x, s.z);
    if (std::isfinite(across)) {
      sizes += across;
      ++sized;
    }
  }
  cell_ = sized ? std::max(2 * sizes / static_cast<float>(sized), 1e-3f) : 1.0f;
  if (!std::isfinite(cell_)) cell_ = 1;
  // Room for a few cells each, so that few cells share a bucket.
  std::size_t buckets = 64;
  while (buckets < 8 * n) buckets *= 2;
  buckets_.resize(buckets);
  for (auto& b : buckets_) b.clear();
  minX_ = minZ_ = std::numeric_limits<float>::max();
  maxX_ = maxZ_ = -std::numeric_limits<float>::max();
  for (std::size_t i = 0; i < n; ++i) {
    const Bounds& box = colliders_[i]->GetBounds();
    places_[i] = PlaceOf(box);
    File(static_cast<int>(i), places_[i]);
    if (!places_[i].wide) Grow(box);
  }
}

BodyGrid::Place BodyGrid::PlaceOf(const Bounds& box) const {
  Place p;
  const Vec3 mn = box.Min(), mx = box.Max();
  const float x0 = mn.x / cell_, x1 = mx.x / cell_, z0 = mn.z / cell_, z1 = mx.z / cell_;
  // Also false for a box that is not a number.
  const bool named = std::fabs(x0) < kFarthestCell && std::fabs(x1) < kFarthestCell &&
                     std::fabs(z0) < kFarthestCell && std::fabs(z1) < kFarthestCell;
  if (!named) {
    p.wide = true;
    return p;
  }
  p.x0 = Floor(x0);
  p.x1 = Floor(x1);
  p.z0 = Floor(z0);
  p.z1 = Floor(z1);
  if (static_cast<long>(p.x1 - p.x0 + 1) * (p.z1 - p.z0 + 1) > kMostCells) p = Place{0, 0, -1, -1, true};
  return p;
}

const std::vector<int>& BodyGrid::Bucket(std::int32_t x, std::int32_t z) const {
  std::uint32_t h = static_cast<std::uint32_t>(x) * 0x9E3779B1u + static_cast<std::uint32_t>(z);
  h ^= h >> 16;
  h *= 0x85EBCA6Bu;
  h ^= h >> 13;
  return buckets_[h & (buckets_.size() - 1)];
}

std::vector<int>& BodyGrid::Bucket(std::int32_t x, std::int32_t z) {
  return const_cast<std::vector<int>&>(std::as_const(*this).Bucket(x, z));
}

void BodyGrid::File(int slot, const Place& p) {
  if (p.wide) {
    wide_.push_back(slot);
    return;
  }
  for (std::int32_t z = p.z0; z <= p.z1; ++z)
    for (std::int32_t x = p.x0; x <= p.x1; ++x) Bucket(x, z).push_back(slot);
}

void BodyGrid::Unfile(int slot, const Place& p) {
  auto drop = [slot](std::vector<int>& list) {
    auto it = std::find(list.begin(), list.end(), slot);
    if (it == list.end()) return;
    *it = list.back();
    list.pop_back();
  };
  if (p.wide) {
    drop(wide_);
    return;
  }
  for (std::int32_t z = p.z0; z <= p.z1; ++z)
    for (std::int32_t x = p.x0; x <= p.x1; ++x) drop(Bucket(x, z));
}

void BodyGrid::Grow(const Bounds& box) {
  const Vec3 mn = box.Min(), mx = box.Max();
  minX_ = std::min(minX_, mn.x);
  minZ_ = std::min(minZ_, mn.z);
  maxX_ = std::max(maxX_, mx.x);
  maxZ_ = std::max(maxZ_, mx.z);
}

void BodyGrid::Refile(int slot) {
  const auto i = static_cast<std::size_t>(slot);
  const Bounds& box = colliders_[i]->GetBounds();
  const Place p = PlaceOf(box);
  if (!p.wide) Grow(box);
  if (p == places_[i]) return;
  Unfile(slot, places_[i]);
  File(slot, p);
  places_[i] = p;
}

void BodyGrid::Candidates(const Ray& ray, float maxDistance, std::vector<int>& out) const {
  out.clear();
  const std::size_t n = places_.size();
  if (n == 0) return;
  if (++query_ == 0) {
    std::fill(seen_.begin(), seen_.end(), 0);
    query_ = 1;
  }
  auto take = [&](int slot) {
    auto& seen = seen_[static_cast<std::size_t>(slot)];
    if (seen == query_) return;
    seen = query_;
    out.push_back(slot);
  };
  // The ground track of the ray up to maxDistance, within the boxes filed.
  auto span = [&](float o, float d, float lo, float hi, float& from, float& to) {
    const float end = o + d * maxDistance;  // infinite for a ray without an end
    from = d < 0 ? end : o;
    to = d > 0 ? end : o;
    if (!(from == from) || !(to == to)) {  // not a number: the whole row
      from = lo;
      to = hi;
    }
    from = std::max(from, lo);
    to = std::min(to, hi);
    const float slack = 1e-4f * (1 + std::max(std::fabs(from), std::fabs(to)));
    from -= slack;
    to += slack;
    return from <= to;
  };
  float x0, x1, z0, z1;
  const bool crosses = maxX_ >= minX_ && span(ray.origin.x, ray.direction.x, minX_, maxX_, x0, x1) &&
                       span(ray.origin.z, ray.direction.z, minZ_, maxZ_, z0, z1);
  if (crosses) {
    const std::int32_t cx0 = Floor(x0 / cell_), cx1 = Floor(x1 / cell_);
    const std::int32_t cz0 = Floor(z0 / cell_), cz1 = Floor(z1 / cell_);
    if (static_cast<std::size_t>(cx1 - cx0 + 1) * static_cast<std::size_t>(cz1 - cz0 + 1) > n) {
      // A long track: every collider, as cheap as the cells.
      for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<int>(i));
      return;
    }
    for (std::int32_t z = cz0; z <= cz1; ++z)
      for (std::int32_t x = cx0; x <= cx1; ++x)
        for (int slot : Bucket(x, z)) take(slot);
  }
  for (int slot : wide_) take(slot);
  if (out.size() > 1) std::sort(out.begin(), out.end());
}

}  // namespace eng
