/*
 * Boxes the mesh's bounds and puts the mesh's identity into the key, so that Shape notices a
 * swapped mesh.
 */
#include "engine/physics/MeshCollider.h"

#include <cstdint>
#include <cstring>

namespace eng {

const Mesh* MeshCollider::CurrentMesh() const {
  if (sharedMesh) return sharedMesh.get();
  const auto* filter = GetComponent<MeshFilter>();
  return filter ? filter->mesh.get() : nullptr;
}

WorldShape MeshCollider::ShapeFor(const Mat4& m) const {
  const Mesh* mesh = CurrentMesh();
  const Bounds b = mesh ? mesh->GetBounds() : Bounds{};
  return LocalBoxShape(m, b.center, b.Size());
}

Collider::ShapeKey MeshCollider::Key() const {
  const Mesh* mesh = CurrentMesh();
  const auto address = reinterpret_cast<std::uintptr_t>(mesh);
  float parts[2];
  static_assert(sizeof(parts) >= sizeof(address));
  std::memset(parts, 0, sizeof(parts));
  // The address is copied byte for byte, as converting it to float would round it and could make
  // two meshes look the same.
  std::memcpy(parts, &address, sizeof(address));
  return {parts[0], parts[1], static_cast<float>(mesh ? mesh->VertexCount() : 0), 0, 0, 0, 0, 0};
}

}  // namespace eng
