#pragma once
// Masks that shape hit tests. RectMask: children are hit only inside its rect.
// CutoutMask: a hole over its fit target (its own rect without one); the
// graphics under it (the dimming layers) let taps inside the hole through.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/RectTransform.h"

namespace eng {

class RectMask : public Component {};

class CutoutMask : public Component {
 public:
  Ref<RectTransform> fitTarget;
  // The hole's rect in world space of the canvas (pixels on screen-space canvases).
  eng::Rect HoleWorldRect() const;
};

// Axis-aligned world-space bounds of a rect transform's corners.
eng::Rect WorldRectOf(const RectTransform& rect);

}  // namespace eng
