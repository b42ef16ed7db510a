#pragma once
// Line and trail renderers: data only (positions, widths, material, order).
#include <vector>

#include "engine/math/Vec3.h"
#include "engine/render/Mesh.h"
#include "engine/render/Renderer.h"

namespace eng {

class LineRenderer : public Renderer {
 public:
  int PositionCount() const { return static_cast<int>(positions_.size()); }
  void SetPositionCount(int n) { positions_.resize(n < 0 ? 0 : n); }
  Vec3 GetPosition(int i) const { return i >= 0 && i < PositionCount() ? positions_[i] : Vec3{}; }
  void SetPosition(int i, Vec3 p) {
    if (i >= 0 && i < PositionCount()) positions_[i] = p;
  }
  void SetPositions(std::vector<Vec3> p) { positions_ = std::move(p); }
  const std::vector<Vec3>& Positions() const { return positions_; }
  Bounds WorldBounds() const override;

  float startWidth = 1;
  float endWidth = 1;
  bool useWorldSpace = true;
  AssetRef<Material> material;
  int sortingOrder = 0;

 private:
  std::vector<Vec3> positions_;
};

// A trail behind its object; games scale its width with widthMultiplier.
class TrailRenderer : public Renderer {
 public:
  float widthMultiplier = 1;
  float time = 5;
  bool emitting = true;
  Bounds WorldBounds() const override;
};

}  // namespace eng
