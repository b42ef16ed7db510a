#pragma once
// Pointer events of the interface and the handler interfaces components
// implement to receive them (a component may implement several).
#include "engine/math/Vec2.h"

namespace eng {

class SceneObject;

struct PointerEvent {
  int pointerId = 0;
  Vec2 position;
  Vec2 delta;
  Vec2 pressPosition;
  SceneObject* pointerEnter = nullptr;     // object under the pointer (top hit)
  SceneObject* pointerPress = nullptr;     // object that received the press
  SceneObject* pointerDrag = nullptr;      // object that receives drags
  SceneObject* rawPointerPress = nullptr;  // top hit at the press
  bool dragging = false;
  bool eligibleForClick = false;
  int clickCount = 0;
};

class PointerDownHandler {
 public:
  virtual ~PointerDownHandler() = default;
  virtual void OnPointerDown(const PointerEvent& e) = 0;
};

class PointerUpHandler {
 public:
  virtual ~PointerUpHandler() = default;
  virtual void OnPointerUp(const PointerEvent& e) = 0;
};

class PointerClickHandler {
 public:
  virtual ~PointerClickHandler() = default;
  virtual void OnPointerClick(const PointerEvent& e) = 0;
};

class PointerEnterHandler {
 public:
  virtual ~PointerEnterHandler() = default;
  virtual void OnPointerEnter(const PointerEvent& e) = 0;
};

class PointerExitHandler {
 public:
  virtual ~PointerExitHandler() = default;
  virtual void OnPointerExit(const PointerEvent& e) = 0;
};

// Drags start once the pointer moved the drag threshold (10 px) from the press.
class DragHandler {
 public:
  virtual ~DragHandler() = default;
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent& e) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}
  // A handler may decline drags (the event system then looks further up).
  virtual bool WantsDrag() const { return true; }
};

// Whether a handler takes its events: drag handlers may decline.
inline bool TakesEvents(const DragHandler& h) {
  return h.WantsDrag();
}
template <class H>
bool TakesEvents(const H&) {
  return true;
}

}  // namespace eng
