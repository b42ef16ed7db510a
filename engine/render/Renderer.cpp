/*
 * Computes the world box of each kind of renderer and decides from it whether a camera sees the
 * object. Most boxes start as a local box that TransformBounds carries through the object's
 * matrix; lines and trails build theirs directly in world space. IsVisible asks IsVisibleFrom for
 * one live camera after another and stops at the first that sees it.
 */
#include "engine/render/Renderer.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Mesh.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/scene/Layers.h"
#include "engine/scene/SceneFunctions.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

namespace eng {

Bounds TransformBounds(const Mat4& m, const Bounds& local) {
  Bounds out(m.MultiplyPoint3x4(local.center), {});
  Vec3 e;
  // Absolute values keep opposite signs from cancelling, so the box covers the rotated corners: a
  // unit-extent cube turned 45 degrees about z gets x and y extents of about 1.41.
  for (int i = 0; i < 3; ++i)
    e[i] = std::fabs(m(i, 0)) * local.extents.x + std::fabs(m(i, 1)) * local.extents.y +
           std::fabs(m(i, 2)) * local.extents.z;
  out.extents = e;
  return out;
}

bool Renderer::IsVisibleFrom(const Camera& camera) const {
  if (!IsActiveAndEnabled()) return false;
  // The cheap layer test comes before WorldBounds, which may walk all vertices. The default mask
  // -1 becomes all bits set, so it lets every layer through.
  if (!LayerMask(static_cast<unsigned>(camera.CullingMask())).Contains(Owner().Layer())) return false;
  return camera.SeesBounds(WorldBounds());
}

bool Renderer::IsVisible() const {
  if (!IsActiveAndEnabled()) return false;
  // Any camera that sees it will do: the live ones are those active and
  // enabled, without a walk over every object of the scene.
  for (const Ref<Component>& live : CurrentScenes().LiveCameras())
    if (const auto* camera = static_cast<const Camera*>(live.Get());
        camera && camera->IsActiveAndEnabled() && IsVisibleFrom(*camera))
      return true;
  return false;
}

Bounds MeshRenderer::WorldBounds() const {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  // A missing filter or mesh is no error: a default box is placed by the matrix instead.
  const Bounds local = filter && filter->mesh ? filter->mesh->GetBounds() : Bounds{};
  return TransformBounds(GetTransform().LocalToWorld(), local);
}

Bounds SkinnedMeshRenderer::WorldBounds() const {
  // The box comes from the component's own sharedMesh, not from a MeshFilter, and blend-shape
  // weights do not change it.
  const Bounds local = sharedMesh ? sharedMesh->GetBounds() : Bounds{};
  return TransformBounds(GetTransform().LocalToWorld(), local);
}

Bounds SpriteRenderer::WorldBounds() const {
  // A 200 x 100 pixel sprite becomes 2 x 1 units before the object's scale applies.
  const Vec2 size = sprite ? sprite->Size() / kPixelsPerUnit : Vec2{};
  return TransformBounds(GetTransform().LocalToWorld(), Bounds({}, {size.x, size.y, 0}));
}

Bounds LineRenderer::WorldBounds() const {
  // Without points there is no front() to start from, so the box is an empty one at the object.
  if (positions_.empty()) return Bounds(GetTransform().Position(), {});
  const Mat4& m = GetTransform().LocalToWorld();
  auto world = [&](Vec3 p) { return useWorldSpace ? p : m.MultiplyPoint3x4(p); };
  Bounds b(world(positions_.front()), {});
  // Points are converted one by one before they are enclosed, which gives a tighter box than
  // transforming a local box.
  for (const Vec3& p : positions_) b.Encapsulate(world(p));
  // The wider end is used so that the line's thickness counts along its whole length.
  b.Expand(std::max(startWidth, endWidth));
  return b;
}

Bounds TrailRenderer::WorldBounds() const {
  return Bounds(GetTransform().Position(), Vec3::One() * widthMultiplier);
}

}  // namespace eng
