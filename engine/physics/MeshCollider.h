#pragma once
// A mesh collider acts as the box of its mesh's bounds: the shared mesh, or
// the mesh filter's on the same object. Without a mesh it is an empty box.
// The box follows a change of mesh or vertex count; a mesh edited in place
// otherwise keeps its box.
#include "engine/physics/Collider.h"
#include "engine/render/Mesh.h"

namespace eng {

class MeshCollider : public Collider {
 public:
  AssetRef<Mesh> sharedMesh;
  bool convex = false;

 protected:
  WorldShape ShapeFor(const Mat4& m) const override;
  ShapeKey Key() const override;

 private:
  const Mesh* CurrentMesh() const;
};

}  // namespace eng
