#pragma once
// A button: a click (press and release over it) raises OnClick while it is
// interactable.
#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class Button : public Selectable, public PointerClickHandler {
 public:
  SceneEvent<> OnClick;
  void OnPointerClick(const PointerEvent& e) override;
};

}  // namespace eng
