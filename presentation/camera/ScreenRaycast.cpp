#include "presentation/camera/ScreenRaycast.h"

#include "engine/render/Camera.h"

std::optional<ScreenRayHit> ScreenRaycast::Cast(const eng::Camera& camera, eng::Vec2 screenPoint,
                                                float maxDistance, eng::LayerMask mask) {
  const eng::Ray ray = camera.ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  if (const Caster& caster = *caster_) return caster(ray, maxDistance, mask);
  return std::nullopt;
}
