#include "engine/physics/MeshCollider.h"

namespace eng {

WorldShape MeshCollider::ShapeFor(const Mat4& m) const {
  AssetRef<Mesh> mesh = sharedMesh;
  if (!mesh)
    if (const auto* filter = GetComponent<MeshFilter>()) mesh = filter->mesh;
  const Bounds b = mesh ? mesh->GetBounds() : Bounds{};
  return LocalBoxShape(m, b.center, b.Size());
}

}  // namespace eng
