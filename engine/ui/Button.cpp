/*
 * Raises OnClick for a delivered click, unless the button is not interactable.
 */
#include "engine/ui/Button.h"

namespace eng {

void Button::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  OnClick.Invoke();
}

}  // namespace eng
