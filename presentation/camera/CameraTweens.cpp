/*
 * Builds float tweens from a getter and a setter, both reaching the driven object through a
 * checked reference. ZoomTo and FieldOfViewTo supply the accessors; ValueOf binds them to the
 * object as the tween's target.
 */
#include "presentation/camera/CameraTweens.h"

#include <functional>

#include "engine/core/Ref.h"
#include "engine/tween/Tw.h"
#include "presentation/camera/CameraFollow.h"

namespace {
template <class T, class Get, class Set>
eng::Tween ValueOf(T& owner, Get get, Set set, float to, float duration) {
  eng::Ref<T> ref(&owner);
  // If the owner is gone, the getter yields 0 and the setter does nothing, so a late step touches
  // no dead object.
  return eng::tw::To(std::function<float()>([ref, get] { return ref ? get(*ref.Get()) : 0.0f; }),
                     std::function<void(float)>([ref, set](float v) {
                       if (T* o = ref.Get()) set(*o, v);
                     }),
                     to, duration)
      .SetTarget(owner);
}
}  // namespace

eng::Tween ZoomTo(CameraFollow& follow, float normalizedZoom, float duration) {
  return ValueOf(
      follow, [](const CameraFollow& f) { return f.ZoomOutCurrentValue(); },
      [](CameraFollow& f, float v) { f.Zoom(v); }, normalizedZoom, duration);
}

eng::Tween FieldOfViewTo(eng::Camera& camera, float fov, float duration) {
  return ValueOf(
      camera, [](const eng::Camera& c) { return c.FieldOfView(); },
      [](eng::Camera& c, float v) { c.SetFieldOfView(v); }, fov, duration);
}
