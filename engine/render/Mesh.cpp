#include "engine/render/Mesh.h"

#include <fmt/format.h>

#include "engine/log/Log.h"

namespace eng {

float SkinnedMeshRenderer::GetBlendShapeWeight(int index) const {
  return index >= 0 && index < static_cast<int>(weights_.size()) ? weights_[index] : 0.0f;
}

void SkinnedMeshRenderer::SetBlendShapeWeight(int index, float weight) {
  const int count = sharedMesh ? static_cast<int>(sharedMesh->blendShapeNames.size()) : 0;
  if (index < 0 || index >= count) {
    Log::Error(fmt::format("Blend shape index {} out of range 0..{}.", index, count - 1), this);
    return;
  }
  if (static_cast<int>(weights_.size()) < count) weights_.resize(count, 0.0f);
  weights_[index] = weight;
}

}  // namespace eng
