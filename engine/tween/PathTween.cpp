/*
 * Stores the look-ahead settings in the path core; with no path core behind the handle, nothing
 * happens.
 */
#include "engine/tween/PathTween.h"

#include <memory>

#include "engine/tween/PathTweenCore.h"

namespace eng {

PathTween& PathTween::SetLookAhead(float lookAhead, Vec3 up) {
  if (auto core = std::dynamic_pointer_cast<PathTweenCore>(Core())) {
    core->lookAhead = lookAhead;
    core->up = up;
  }
  return *this;
}

}  // namespace eng
