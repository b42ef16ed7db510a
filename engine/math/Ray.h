/*
 * Normalizes the direction given on construction, so GetPoint's distance measures true length
 * along it.
 */
#pragma once
#include "engine/math/Vec3.h"

namespace eng {

struct Ray {
  Vec3 origin;
  Vec3 direction{0, 0, 1};  // normalized

  Ray() = default;
  Ray(Vec3 o, Vec3 d) : origin(o), direction(d.Normalized()) {}
  Vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

}  // namespace eng
