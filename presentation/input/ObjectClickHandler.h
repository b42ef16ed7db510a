#pragma once
// Taps on world objects: every frame the object under the pointer (none over
// the interface; else the Clickable of the nearest collider a ray from the
// camera hits on the given layers) gets OnClick on a press (PointerDown), on
// a release (pointerUp), or (Click) on a release over the same object it was
// pressed on, less than about 5.5 pixels away.
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "engine/render/Camera.h"
#include "engine/scene/Component.h"
#include "engine/scene/Layers.h"
#include "presentation/input/Clickable.h"

enum class ClickType { PointerDown = 0, pointerUp = 1, Click = 2 };

class ObjectClickHandler : public eng::Component {
 public:
  // Squared pixels a Click may move between its press and its release (below).
  static constexpr float kClickSlopSquared = 30;

  eng::Ref<eng::Camera> mainCamera;
  ClickType clickType = ClickType::Click;
  eng::LayerMask defaultLayer;

  eng::LayerMask layerMask() const { return defaultLayer; }

  void OnUpdate() override;

 private:
  // The clickable under the pointer, or null.
  Clickable* ObjectUnderPointer() const;

  eng::Ref<Clickable> selectedObject;
  eng::Vec3 touchPosition;
};
