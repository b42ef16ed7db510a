#pragma once
// Presses on world objects. At the input step, after the interface had each
// pointer event of the primary pointer: a press that is not over the
// interface casts a ray from the main camera through the pointer, and every
// component on the object of the nearest collider gets its pointer-down; the
// release gives that object its pointer-up and, when a ray through the
// release point hits the same collider, its click.
#include "engine/core/Ref.h"
#include "engine/input/Touch.h"
#include "engine/math/Vec2.h"

namespace eng {

class Collider;
class EventSystem;

class WorldPointer {
 public:
  // Follows the pointer events of this event system.
  explicit WorldPointer(EventSystem& events);
  ~WorldPointer();
  WorldPointer(const WorldPointer&) = delete;
  WorldPointer& operator=(const WorldPointer&) = delete;

  // The collider under a screen point: the nearest one a ray from the main
  // camera hits, none over the interface or without a main camera.
  static Collider* ColliderAt(Vec2 screenPoint);
  // The collider of the press in progress, or null.
  Collider* Pressed() const;

  void OnPointer(const PointerSample& sample);

 private:
  EventSystem& events_;
  Ref<Collider> pressed_;
};

}  // namespace eng
