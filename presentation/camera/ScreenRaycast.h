#pragma once
// What a ray from a camera through a screen point hits first in the world:
// the object of the nearest collider on the given layers. The double tap of
// the camera rig and the world-object clicks pick with it.
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"
#include "engine/scene/Layers.h"

namespace eng {
class Camera;
class SceneObject;
}  // namespace eng

struct ScreenRayHit {
  eng::SceneObject* object = nullptr;
  eng::Vec3 point;
};

class ScreenRaycast {
 public:
  // The nearest hit of the ray through the screen point, or none.
  static std::optional<ScreenRayHit> Cast(const eng::Camera& camera, eng::Vec2 screenPoint, float maxDistance,
                                          eng::LayerMask mask);
};
