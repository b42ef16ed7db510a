#pragma once
// Mesh data, materials and the components that hold them: enough to merge
// meshes and to set blend-shape weights. Nothing is drawn.
#include <string>
#include <vector>

#include <optional>

#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Mat4.h"
#include "engine/math/Vec3.h"
#include "engine/render/Renderer.h"
#include "engine/res/Asset.h"
#include "engine/scene/Component.h"

namespace eng {

class Mesh;

// One mesh to merge and the matrix that takes its vertices into the merged mesh's space.
struct CombineInstance {
  std::shared_ptr<Mesh> mesh;
  Mat4 transform = Mat4::Identity();
};

class Mesh : public Asset {
 public:
  using Asset::Asset;
  std::vector<Vec3> vertices;
  std::vector<int> indices;
  std::vector<std::string> blendShapeNames;
  int VertexCount() const { return static_cast<int>(vertices.size()); }
  // The local box around the vertices, or the bounds set for a mesh without them.
  Bounds GetBounds() const;
  void SetBounds(Bounds b) { bounds_ = b; }
  // Replaces this mesh by the instances merged into one sub-mesh (vertices
  // transformed, indices offset); instances without a mesh are skipped.
  void CombineMeshes(const std::vector<CombineInstance>& instances);

 private:
  std::optional<Bounds> bounds_;
};

class Material : public Asset {
 public:
  using Asset::Asset;
  Color color = Color::White();
};

class MeshFilter : public Component {
 public:
  AssetRef<Mesh> mesh;
};

// Draws the mesh filter's mesh on the same object.
class MeshRenderer : public Renderer {
 public:
  std::vector<AssetRef<Material>> materials;
  AssetRef<Material> SharedMaterial() const { return materials.empty() ? nullptr : materials.front(); }
  Bounds WorldBounds() const override;
};

// A mesh renderer whose mesh has blend shapes with weights 0..100.
class SkinnedMeshRenderer : public MeshRenderer {
 public:
  AssetRef<Mesh> sharedMesh;
  float GetBlendShapeWeight(int index) const;
  void SetBlendShapeWeight(int index, float weight);
  Bounds WorldBounds() const override;

 private:
  std::vector<float> weights_;
};

}  // namespace eng
