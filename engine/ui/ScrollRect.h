#pragma once
// A scroll view: dragging moves its content; the normalized position is 0..1
// on each axis (vertical 1 = top, horizontal 0 = left). The content is
// expected anchored at the top-left of the viewport.
#include "engine/core/Ref.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

class ScrollRect : public Component, public DragHandler {
 public:
  Ref<RectTransform> content;
  Ref<RectTransform> viewport;  // unset: this object's rect
  bool horizontal = false;
  bool vertical = true;

  Vec2 NormalizedPosition() const;
  void SetNormalizedPosition(Vec2 p);
  float VerticalNormalizedPosition() const { return NormalizedPosition().y; }
  void SetVerticalNormalizedPosition(float v) { SetNormalizedPosition({NormalizedPosition().x, v}); }
  float HorizontalNormalizedPosition() const { return NormalizedPosition().x; }
  void SetHorizontalNormalizedPosition(float h) { SetNormalizedPosition({h, NormalizedPosition().y}); }

  void OnDrag(const PointerEvent& e) override;

 private:
  // How far the content can move on each axis (content size minus viewport size, at least 0).
  Vec2 Range() const;
};

}  // namespace eng
