/*
 * Converts points between world space, the screen and a rect's own space. The containment test
 * builds on the local conversion, which builds on the world one, so a failed ray hit passes up as
 * an empty optional and finally as false.
 */
#include "engine/ui/RectTransformUtility.h"

#include <cmath>

#include "engine/render/Camera.h"
#include "engine/scene/RectTransform.h"

namespace eng {

Vec2 RectTransformUtility::WorldToScreenPoint(const Camera* camera, Vec3 world) {
  if (!camera) return {world.x, world.y};
  const Vec3 s = camera->WorldToScreenPoint(world);
  return {s.x, s.y};
}

std::optional<Vec3> RectTransformUtility::ScreenPointToWorldPointInRectangle(const RectTransform& rect,
                                                                             Vec2 screenPoint,
                                                                             const Camera* camera) {
  const Vec3 origin = rect.Position();
  // Without a camera, screen and world x and y coincide, so only the rect's depth is added.
  if (!camera) return Vec3{screenPoint.x, screenPoint.y, origin.z};
  // Intersect the camera ray with the rect's plane.
  const Ray ray = camera->ScreenPointToRay({screenPoint.x, screenPoint.y, 0});
  // The normal enters both dot products below, so its sign cancels and either face of the rect can
  // be hit.
  const Vec3 normal = rect.Rotation() * Vec3::Forward();
  const float denom = Vec3::Dot(ray.direction, normal);
  // A ray nearly parallel to the plane has no usable hit, and dividing by so small a value would
  // give a huge or infinite t.
  if (std::fabs(denom) < 1e-6f) return std::nullopt;
  const float t = Vec3::Dot(origin - ray.origin, normal) / denom;
  // A negative t puts the plane behind the ray's start.
  if (t < 0) return std::nullopt;
  return ray.GetPoint(t);
}

std::optional<Vec2> RectTransformUtility::ScreenPointToLocalPointInRectangle(const RectTransform& rect,
                                                                             Vec2 screenPoint,
                                                                             const Camera* camera) {
  auto world = ScreenPointToWorldPointInRectangle(rect, screenPoint, camera);
  if (!world) return std::nullopt;
  const Vec3 local = rect.InverseTransformPoint(*world);
  return Vec2{local.x, local.y};
}

bool RectTransformUtility::RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint,
                                                        const Camera* camera) {
  auto local = ScreenPointToLocalPointInRectangle(rect, screenPoint, camera);
  // Tested in local space, so the rect's rotation and scale are accounted for.
  return local && rect.GetRect().Contains(*local);
}

}  // namespace eng
