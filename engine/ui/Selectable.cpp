/*
 * Records press and hover from pointer events and derives the widget's state from them on request,
 * after checking whether interaction is allowed.
 */
#include "engine/ui/Selectable.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

namespace eng {

bool Selectable::GroupsAllowInteraction(const SceneObject& object) {
  for (const SceneObject* o = &object; o; o = o->ParentObject()) {
    bool stop = false;
    for (CanvasGroup* g : o->GetComponents<CanvasGroup>()) {
      // A disabled group neither blocks interaction nor ends the walk.
      if (!g->Enabled()) continue;
      if (!g->Interactable()) return false;
      // Only noted here: the object's remaining groups are still checked before the walk stops.
      if (g->IgnoreParentGroups()) stop = true;
    }
    if (stop) break;
  }
  return true;
}

bool Selectable::IsInteractable() const {
  return interactable_ && IsActiveAndEnabled() && GroupsAllowInteraction(Owner());
}

SelectionState Selectable::CurrentState() const {
  // The order is the priority: a disabled widget hides a press, and a press hides hovering.
  if (!IsInteractable()) return SelectionState::Disabled;
  if (pressed_) return SelectionState::Pressed;
  if (hovered_) return SelectionState::Highlighted;
  return SelectionState::Normal;
}

void Selectable::OnPointerDown(const PointerEvent&) {
  if (!IsInteractable()) return;
  pressed_ = true;
  if (EventSystem::HasCurrent()) EventSystem::Current().SetSelectedObject(&Owner());
}

void Selectable::OnPointerUp(const PointerEvent&) {
  // Cleared without an interactable check, so a widget blocked while held does not stay pressed.
  pressed_ = false;
}
void Selectable::OnPointerEnter(const PointerEvent&) {
  hovered_ = true;
}
void Selectable::OnPointerExit(const PointerEvent&) {
  hovered_ = false;
}

void Selectable::OnDisable() {
  pressed_ = false;
  hovered_ = false;
}

}  // namespace eng
