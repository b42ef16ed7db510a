#pragma once
// Handle of a path tween: a Tween with the path's own settings.
#include "engine/math/Vec3.h"
#include "engine/tween/Tween.h"

namespace eng {

class PathTween : public Tween {
 public:
  PathTween() = default;
  explicit PathTween(std::shared_ptr<TweenCore> core) : Tween(std::move(core)) {}

  // Turns the object to look lookAhead (a fraction of the path, e.g. 0.01) ahead along the path.
  PathTween& SetLookAhead(float lookAhead, Vec3 up = Vec3::Up());
};

}  // namespace eng
