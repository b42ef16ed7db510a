#pragma once
// Merges the static meshes below its object into one mesh per material when
// the scene starts, to cut draw calls: every active descendant with a mesh
// filter, a renderer with a material and a mesh is switched off, and per
// material (in order of first appearance) a child "<material>_Combined"
// holds the merged mesh. Its own object is active afterwards.
#include "engine/scene/Component.h"

class CombineMesh : public eng::Component {
 public:
  void OnStart() override { CombineChildMeshes(); }
  void CombineChildMeshes();
};
