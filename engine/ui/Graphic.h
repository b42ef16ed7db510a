#pragma once
// Base of everything drawn on a canvas: colour and whether it is a target of
// pointer hit tests, with an optional filter that can let a point through.
#include <functional>

#include "engine/math/Color.h"
#include "engine/math/Rect.h"
#include "engine/scene/Component.h"

namespace eng {

class Canvas;
class RectTransform;

class Graphic : public Component {
 public:
  using RaycastFilter = std::function<bool(Vec2 screenPoint)>;

  Color GetColor() const { return color_; }
  void SetColor(Color c) { color_ = c; }
  float Alpha() const { return color_.a; }
  void SetAlpha(float a) { color_.a = a; }
  bool RaycastTarget() const { return raycastTarget_; }
  void SetRaycastTarget(bool t) { raycastTarget_ = t; }
  // A point the filter rejects is not a hit on this graphic.
  void SetRaycastFilter(RaycastFilter filter) { filter_ = std::move(filter); }
  bool IsRaycastLocationValid(Vec2 screenPoint) const { return !filter_ || filter_(screenPoint); }

  // Null when the object is not an interface object.
  RectTransform* Rect() const;
  // The canvas that draws it (nearest canvas up the parents); may be null.
  Canvas* GetCanvas() const;

 private:
  Color color_ = Color::White();
  bool raycastTarget_ = true;
  RaycastFilter filter_;
};

}  // namespace eng
