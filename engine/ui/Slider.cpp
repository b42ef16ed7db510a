/*
 * Keeps a value within its range and ties it to a fill, a handle and the pointer. Changes to the
 * range or rounding go through Set, which clamps, optionally rounds, redraws and then notifies;
 * pointer input arrives as a normalized value. ScreenPointFor and SetFromPointer run the same
 * mapping in opposite directions over the slider's world rect.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/CompatMath.h"
#include "engine/ui/Masks.h"

namespace eng {

namespace {
bool Vertical(SliderDirection d) {
  return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom;
}
bool Reversed(SliderDirection d) {
  return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom;
}
}  // namespace

void Slider::SetMin(float v) {
  min_ = v;
  // Passes the old value through Set again, which pulls it into the new range and notifies if it
  // moved.
  Set(value_, true);
}

void Slider::SetMax(float v) {
  max_ = v;
  Set(value_, true);
}

void Slider::SetWholeNumbers(bool w) {
  wholeNumbers_ = w;
  Set(value_, true);
}

float Slider::NormalizedValue() const {
  // An empty range would divide by zero, so it reads as 0.
  return max_ == min_ ? 0.0f : (value_ - min_) / (max_ - min_);
}

void Slider::Set(float v, bool notify) {
  // Sorted because std::clamp needs lo <= hi, while min may lie above max.
  const float lo = std::min(min_, max_), hi = std::max(min_, max_);
  v = std::clamp(v, lo, hi);
  if (wholeNumbers_) v = CompatMath::RoundToEven(v);  // 2.5 → 2, 3.5 → 4
  const bool changed = v != value_;
  value_ = v;
  // Runs even for an unchanged value, since a new range moves the fill: 5 is at 0.5 in 0..10 but
  // at 0.25 in 0..20.
  UpdateVisuals();
  if (changed && notify) OnValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
  const float t = NormalizedValue();
  const int axis = Vertical(direction) ? 1 : 0;
  if (RectTransform* fill = fillRect.Get()) {
    Vec2 amin = fill->AnchorMin(), amax = fill->AnchorMax();
    if (Reversed(direction)) {
      // Fills from the far end: t = 0.3 spans the anchors 0.7 to 1.
      amin[axis] = 1 - t;
      amax[axis] = 1;
    } else {
      amin[axis] = 0;
      amax[axis] = t;
    }
    fill->SetAnchorMin(amin);
    fill->SetAnchorMax(amax);
  }
  if (RectTransform* handle = handleRect.Get()) {
    Vec2 amin = handle->AnchorMin(), amax = handle->AnchorMax();
    amin[axis] = amax[axis] = Reversed(direction) ? 1 - t : t;
    handle->SetAnchorMin(amin);
    handle->SetAnchorMax(amax);
  }
}

// Gives the point on the slider's centre line where a value lies: with the range 0..10 on a rect
// starting at x = 100 and 200 wide, 2.5 maps to x = 150, or to 250 when reversed.
Vec2 Slider::ScreenPointFor(float value) const {
  const auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
  if (!rt) return {};
  const eng::Rect r = WorldRectOf(*rt);
  float t = max_ == min_ ? 0.0f : (value - min_) / (max_ - min_);
  t = std::clamp(t, 0.0f, 1.0f);
  if (Reversed(direction)) t = 1 - t;
  return Vertical(direction) ? Vec2{r.Center().x, r.YMin() + t * r.height}
                             : Vec2{r.XMin() + t * r.width, r.Center().y};
}

void Slider::SetFromPointer(Vec2 p) {
  const auto* rt = dynamic_cast<const RectTransform*>(&GetTransform());
  if (!rt) return;
  const eng::Rect r = WorldRectOf(*rt);
  const float len = Vertical(direction) ? r.height : r.width;
  // A rect without length cannot be divided by, so the value is left alone.
  if (len <= 0) return;
  float t = Vertical(direction) ? (p.y - r.YMin()) / len : (p.x - r.XMin()) / len;
  t = std::clamp(t, 0.0f, 1.0f);
  if (Reversed(direction)) t = 1 - t;
  SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEvent& e) {
  Selectable::OnPointerDown(e);
  // The base handler's early return does not end this method, so the check is repeated before the
  // value moves.
  if (!IsInteractable()) return;
  SetFromPointer(e.position);
}

void Slider::OnDrag(const PointerEvent& e) {
  if (!IsInteractable()) return;
  SetFromPointer(e.position);
}

}  // namespace eng
