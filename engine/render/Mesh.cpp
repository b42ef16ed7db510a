/*
 * Merges meshes, computes their local boxes and stores blend-shape weights, whose valid indices
 * come from the shared mesh's shape names.
 */
#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace eng {

void Mesh::CombineMeshes(const std::vector<CombineInstance>& instances) {
  std::vector<Vec3> v;
  std::vector<int> idx;
  for (const auto& ci : instances) {
    if (!ci.mesh) continue;
    // Indices count from each source mesh's own first vertex: after a mesh of 4 vertices, index 2
    // of the next one becomes 6.
    const int base = static_cast<int>(v.size());
    for (const Vec3& p : ci.mesh->vertices) v.push_back(ci.transform.MultiplyPoint3x4(p));
    for (int i : ci.mesh->indices) idx.push_back(base + i);
  }
  // The result is built in locals and moved in last, so this mesh may itself be among the
  // instances.
  vertices = std::move(v);
  indices = std::move(idx);
  blendShapeNames.clear();
}

Bounds Mesh::GetBounds() const {
  if (vertices.empty()) return bounds_.value_or(Bounds{});
  // Starting at a real vertex keeps the origin out of the box when the mesh lies away from it.
  Bounds b(vertices.front(), {});
  for (const Vec3& v : vertices) b.Encapsulate(v);
  return b;
}

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  const int count = sharedMesh ? static_cast<int>(sharedMesh->blendShapeNames.size()) : 0;
  // Without a shared mesh count is 0, so any index is refused.
  if (index < 0 || index >= count) {
    Log::Error(fmt::format("Blend shape index {} out of range 0..{}.", index, count - 1), this);
    return;
  }
  // Weights get their storage on the first valid set; until then GetBlendShapeWeight reads them as
  // 0.
  if (static_cast<int>(weights_.size()) < count) weights_.resize(count, 0.0f);
  weights_[index] = weight;
}

}  // namespace eng
