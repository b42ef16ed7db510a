#pragma once
// What game code calls of the physics: ray queries against the enabled
// colliders of the running engine, and the gravity of its dynamic bodies.
//
//   if (auto hit = eng::Physics::Raycast(camera.ScreenPointToRay(p))) hit->GetTransform() ...
#include <limits>
#include <optional>
#include <vector>

#include "engine/math/Ray.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/Layers.h"

namespace eng {

class Physics {
 public:
  static constexpr float Infinity = std::numeric_limits<float>::infinity();
  // Every layer but "Ignore Raycast".
  static constexpr LayerMask DefaultRaycastLayers = ~LayerMask::Of(Layers::IgnoreRaycast);

  // The nearest collider the ray enters within maxDistance: enabled, on an
  // active object whose layer is in the mask, and a trigger only with
  // hitTriggers. A collider the ray starts inside is not hit.
  static std::optional<RaycastHit> Raycast(const Ray& ray, float maxDistance = Infinity,
                                           LayerMask layerMask = DefaultRaycastLayers,
                                           bool hitTriggers = true);
  static std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance = Infinity,
                                           LayerMask layerMask = DefaultRaycastLayers,
                                           bool hitTriggers = true) {
    return Raycast(Ray(origin, direction), maxDistance, layerMask, hitTriggers);
  }
  // Every such hit, nearest first.
  static std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = Infinity,
                                            LayerMask layerMask = DefaultRaycastLayers,
                                            bool hitTriggers = true);

  static Vec3 Gravity();
  static void SetGravity(Vec3 g);
};

}  // namespace eng
