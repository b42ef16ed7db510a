#pragma once
// A pointer-event dispatcher wired in the scene: a list of entries, each an
// event kind and the callbacks to run for it, in entry order. Holds, pointer
// exits from a slider and the like are built from it. It takes drags only
// when it has a drag entry, so a scroll view around it keeps scrolling.
#include <deque>

#include "engine/core/SceneEvent.h"
#include "engine/scene/Component.h"
#include "engine/ui/PointerEvent.h"

namespace eng {

enum class PointerEventKind {
  PointerEnter,
  PointerExit,
  PointerDown,
  PointerUp,
  PointerClick,
  BeginDrag,
  Drag,
  EndDrag
};

class PointerEventTrigger : public Component,
                            public PointerEnterHandler,
                            public PointerExitHandler,
                            public PointerDownHandler,
                            public PointerUpHandler,
                            public PointerClickHandler,
                            public DragHandler {
 public:
  struct Entry {
    PointerEventKind kind;
    SceneEvent<const PointerEvent&> callback;
  };
  std::deque<Entry> triggers;

  // Appends an entry of that kind; its callback list is returned for binding.
  SceneEvent<const PointerEvent&>& Add(PointerEventKind kind);

  void OnPointerEnter(const PointerEvent& e) override { Raise(PointerEventKind::PointerEnter, e); }
  void OnPointerExit(const PointerEvent& e) override { Raise(PointerEventKind::PointerExit, e); }
  void OnPointerDown(const PointerEvent& e) override { Raise(PointerEventKind::PointerDown, e); }
  void OnPointerUp(const PointerEvent& e) override { Raise(PointerEventKind::PointerUp, e); }
  void OnPointerClick(const PointerEvent& e) override { Raise(PointerEventKind::PointerClick, e); }
  void OnBeginDrag(const PointerEvent& e) override { Raise(PointerEventKind::BeginDrag, e); }
  void OnDrag(const PointerEvent& e) override { Raise(PointerEventKind::Drag, e); }
  void OnEndDrag(const PointerEvent& e) override { Raise(PointerEventKind::EndDrag, e); }
  bool WantsDrag() const override;

 private:
  void Raise(PointerEventKind kind, const PointerEvent& e);
};

}  // namespace eng
