/*
 * Computes axis-aligned world boxes for rect transforms and for the hole of a cutout mask.
 */
#include "engine/ui/Masks.h"

#include <algorithm>

namespace eng {

// A rotated rect gets its enclosing box: a 100 by 100 square turned 45 degrees gives about 141 by
// 141.
eng::Rect WorldRectOf(const RectTransform& rect) {
  const auto c = rect.GetWorldCorners();
  float xmin = c[0].x, xmax = c[0].x, ymin = c[0].y, ymax = c[0].y;
  for (const auto& p : c) {
    xmin = std::min(xmin, p.x);
    xmax = std::max(xmax, p.x);
    ymin = std::min(ymin, p.y);
    ymax = std::max(ymax, p.y);
  }
  return eng::Rect::MinMax(xmin, ymin, xmax, ymax);
}

eng::Rect CutoutMask::HoleWorldRect() const {
  if (const RectTransform* t = fitTarget.Get()) return WorldRectOf(*t);
  if (const auto* own = dynamic_cast<const RectTransform*>(&GetTransform())) return WorldRectOf(*own);
  return {};
}

}  // namespace eng
