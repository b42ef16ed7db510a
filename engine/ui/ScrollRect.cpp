/*
 * Maps the content's anchored position to a 0..1 scroll position and back, and moves the content
 * on drags. These paths measure against Range, the overflow of the content beyond the viewport,
 * and clamp to it on the enabled axes.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>

namespace eng {

Vec2 ScrollRect::Range() const {
  const RectTransform* c = content.Get();
  const RectTransform* v = viewport ? viewport.Get() : dynamic_cast<const RectTransform*>(&GetTransform());
  if (!c || !v) return {};
  const eng::Rect cr = c->GetRect(), vr = v->GetRect();
  return {std::max(0.0f, cr.width - vr.width), std::max(0.0f, cr.height - vr.height)};
}

Vec2 ScrollRect::NormalizedPosition() const {
  const RectTransform* c = content.Get();
  if (!c) return {0, 1};
  const Vec2 range = Range();
  const Vec2 p = c->AnchoredPosition();
  const float x = range.x > 0 ? std::clamp(-p.x / range.x, 0.0f, 1.0f) : 0.0f;
  // Runs opposite to the offset: with a range of 300, an offset of 75 gives 0.75. Content that
  // fits reads as 1, the top.
  const float y = range.y > 0 ? std::clamp(1 - p.y / range.y, 0.0f, 1.0f) : 1.0f;
  return {x, y};
}

void ScrollRect::SetNormalizedPosition(Vec2 n) {
  RectTransform* c = content.Get();
  if (!c) return;
  const Vec2 range = Range();
  Vec2 p = c->AnchoredPosition();
  if (horizontal) p.x = -std::clamp(n.x, 0.0f, 1.0f) * range.x;
  if (vertical) p.y = (1 - std::clamp(n.y, 0.0f, 1.0f)) * range.y;
  c->SetAnchoredPosition(p);
}

void ScrollRect::OnDrag(const PointerEvent& e) {
  RectTransform* c = content.Get();
  if (!c) return;
  // Turns the pointer's movement into content units: at scale 2, a move of 30 shifts the content
  // by 15. A zero scale falls back to 1 to avoid dividing by it.
  const float scale = c->LossyScale().x != 0 ? c->LossyScale().x : 1.0f;
  Vec2 p = c->AnchoredPosition();
  const Vec2 range = Range();
  if (horizontal) p.x = std::clamp(p.x + e.delta.x / scale, -range.x, 0.0f);
  if (vertical) p.y = std::clamp(p.y + e.delta.y / scale, 0.0f, range.y);
  c->SetAnchoredPosition(p);
}

}  // namespace eng
