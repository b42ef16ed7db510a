/*
 * Works in two passes: the first sorts the descendants' meshes into groups by material and
 * switches the sources off, the second builds one child per group. New children appear only after
 * gathering has ended, so they cannot join a group of the same run.
 */
#include "presentation/world/CombineMesh.h"

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/log/Log.h"
#include "engine/math/Quat.h"
#include "engine/render/Mesh.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace {

struct MaterialGroup {
  eng::AssetRef<eng::Material> material;
  std::vector<eng::CombineInstance> parts;
};

}  // namespace

void CombineMesh::CombineChildMeshes() {
  eng::SceneObject& self = Owner();
  // Brings each part into this object's space: with no rotation or scale, a part at world x 12
  // under an object at x 10 is merged at x 2.
  const eng::Mat4 toLocal = GetTransform().WorldToLocal();
  std::vector<MaterialGroup> groups;
  for (eng::MeshFilter* filter : self.GetComponentsInChildren<eng::MeshFilter>(false)) {
    eng::SceneObject& part = filter->Owner();
    // This object's own mesh stays out, because a merged part is switched off and that would hide
    // the combined children too.
    if (&part == &self) continue;
    const auto* renderer = part.GetComponent<eng::MeshRenderer>();
    if (!renderer || !filter->mesh) continue;
    const eng::AssetRef<eng::Material> material = renderer->SharedMaterial();
    if (!material) {
      eng::Log::Warning("CombineMesh: '" + part.Name() + "' has no material and is left as it is.", this);
      continue;
    }
    auto group = std::find_if(groups.begin(), groups.end(),
                              [&](const MaterialGroup& g) { return g.material == material; });
    if (group == groups.end()) group = groups.insert(groups.end(), MaterialGroup{material, {}});
    group->parts.push_back(eng::CombineInstance{filter->mesh, toLocal * part.GetTransform().LocalToWorld()});
    // The filters were gathered before the loop, so a part nested below this one is still visited.
    part.SetActive(false);
  }

  for (const MaterialGroup& group : groups) {
    const std::string name = group.material->Name() + "_Combined";
    auto merged = std::make_shared<eng::Mesh>(name);
    merged->CombineMeshes(group.parts);
    eng::SceneObject& child = self.OwnerScene().CreateObject(name, &GetTransform());
    eng::Transform& t = child.GetTransform();
    // The vertices are already in this object's space; any other local transform would move them a
    // second time.
    t.SetLocalPosition(eng::Vec3::Zero());
    t.SetLocalRotation(eng::Quat::Identity());
    t.SetLocalScale(eng::Vec3::One());
    child.AddComponent<eng::MeshFilter>().mesh = merged;
    child.AddComponent<eng::MeshRenderer>().materials = {group.material};
  }
  self.SetActive(true);
}
