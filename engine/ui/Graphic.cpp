/*
 * Finds a graphic's rect transform and nearest canvas anew on each call, storing neither.
 */
#include "engine/ui/Graphic.h"

#include "engine/scene/RectTransform.h"
#include "engine/ui/Canvas.h"

namespace eng {

RectTransform* Graphic::Rect() const {
  return dynamic_cast<RectTransform*>(&GetTransform());
}

Canvas* Graphic::GetCanvas() const {
  return GetComponentInParent<Canvas>();
}

}  // namespace eng
