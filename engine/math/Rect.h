/*
 * Stores the size as given, even when negative, and lets XMin, XMax, YMin and YMax order the
 * edges, so Contains and Overlaps work whichever corner the rectangle starts from.
 */
#pragma once
#include "engine/math/Vec2.h"

namespace eng {

// Axis-aligned rectangle: position of the minimum corner and size.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;

  constexpr Rect() = default;
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  constexpr Rect(Vec2 position, Vec2 size) : x(position.x), y(position.y), width(size.x), height(size.y) {}
  static constexpr Rect MinMax(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  // The stored corner, which differs from Min() when a size is negative.
  constexpr Vec2 Position() const { return {x, y}; }
  constexpr Vec2 Size() const { return {width, height}; }
  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }
  constexpr Vec2 Min() const { return {XMin(), YMin()}; }
  constexpr Vec2 Max() const { return {XMax(), YMax()}; }
  constexpr float XMin() const { return width < 0 ? x + width : x; }
  constexpr float XMax() const { return width < 0 ? x : x + width; }
  constexpr float YMin() const { return height < 0 ? y + height : y; }
  constexpr float YMax() const { return height < 0 ? y : y + height; }
  // The upper edges are excluded, so a point on the border of two adjoining rectangles belongs to
  // one of them, and an empty rectangle contains nothing.
  constexpr bool Contains(Vec2 p) const {
    return p.x >= XMin() && p.x < XMax() && p.y >= YMin() && p.y < YMax();
  }
  // Strict comparisons: rectangles that merely touch don't overlap.
  constexpr bool Overlaps(const Rect& o) const {
    return o.XMax() > XMin() && o.XMin() < XMax() && o.YMax() > YMin() && o.YMin() < YMax();
  }
  // Exact, and on the stored fields: {10, 0, -10, 5} differs from {0, 0, 10, 5} although both
  // cover the same area.
  bool operator==(const Rect& o) const {
    return x == o.x && y == o.y && width == o.width && height == o.height;
  }
};

}  // namespace eng
