/*
 * Shares LocalBoxShape with the mesh collider, which handles scaling and rotation.
 */
#include "engine/physics/BoxCollider.h"

namespace eng {

WorldShape BoxCollider::ShapeFor(const Mat4& m) const {
  return LocalBoxShape(m, center, size);
}

}  // namespace eng
