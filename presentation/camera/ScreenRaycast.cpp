/*
 * Turns a screen point into a world ray and reports the object it strikes.
 */
#include "presentation/camera/ScreenRaycast.h"

#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/render/Camera.h"

std::optional<ScreenRayHit> ScreenRaycast::Cast(const eng::Camera& camera, eng::Vec2 screenPoint,
                                                float maxDistance, eng::LayerMask mask) {
  const eng::Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  const auto hit = eng::Physics::Raycast(ray, maxDistance, mask);
  // Without a collider there is no owner to report, so such a hit counts as none.
  if (!hit || !hit->collider) return std::nullopt;
  return ScreenRayHit{&hit->collider->Owner(), hit->point};
}
