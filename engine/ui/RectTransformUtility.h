#pragma once
// Conversions between world, screen and a rect's local space, as the flying
// icons, toasts and slot messages need them. A null camera means a
// screen-space overlay canvas, whose world space is screen pixels.
#include <optional>

#include "engine/math/Vec2.h"
#include "engine/math/Vec3.h"

namespace eng {

class Camera;
class RectTransform;

class RectTransformUtility {
 public:
  static Vec2 WorldToScreenPoint(const Camera* camera, Vec3 world);
  // The screen point in the rect's local space (on the plane of the rect);
  // none when the camera cannot see that plane there.
  static std::optional<Vec2> ScreenPointToLocalPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                                const Camera* camera);
  static std::optional<Vec3> ScreenPointToWorldPointInRectangle(const RectTransform& rect, Vec2 screenPoint,
                                                                const Camera* camera);
  static bool RectangleContainsScreenPoint(const RectTransform& rect, Vec2 screenPoint, const Camera* camera);
};

}  // namespace eng
