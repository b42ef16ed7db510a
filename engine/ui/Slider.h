#pragma once
// A slider between Min and Max. Pressing or dragging sets the value from the
// pointer's place along the slider's rect; whole-number sliders snap. The fill
// and handle rects follow the normalized value.
#include "engine/core/SceneEvent.h"
#include "engine/scene/RectTransform.h"
#include "engine/ui/Selectable.h"

namespace eng {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public DragHandler {
 public:
  SceneEvent<float> OnValueChanged;
  Ref<RectTransform> fillRect;
  Ref<RectTransform> handleRect;
  SliderDirection direction = SliderDirection::LeftToRight;

  float Min() const { return min_; }
  void SetMin(float v);
  float Max() const { return max_; }
  void SetMax(float v);
  bool WholeNumbers() const { return wholeNumbers_; }
  void SetWholeNumbers(bool w);
  float Value() const { return value_; }
  void SetValue(float v) { Set(v, true); }
  void SetValueWithoutNotify(float v) { Set(v, false); }
  float NormalizedValue() const;
  void SetNormalizedValue(float t) { SetValue(min_ + (max_ - min_) * t); }

  // The screen point on the slider's track for a value (tests aim with it).
  Vec2 ScreenPointFor(float value) const;

  void OnPointerDown(const PointerEvent& e) override;
  void OnDrag(const PointerEvent& e) override;

 private:
  void Set(float v, bool notify);
  void UpdateVisuals();
  void SetFromPointer(Vec2 screenPoint);

  float min_ = 0, max_ = 1, value_ = 0;
  bool wholeNumbers_ = false;
};

}  // namespace eng
