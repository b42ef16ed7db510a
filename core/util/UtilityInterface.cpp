/*
 * Tells whether the pointer or first touch hits any UI element, and sets the four properties of a
 * canvas group in one call.
 */
#include "core/util/Utility.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"

bool Utility::IsPointerOverUIObject() {
  if (!eng::EventSystem::HasCurrent()) return false;
  // A touch takes precedence over the pointer, and only the first touch is tested.
  const eng::Vec2 point =
      eng::Input::TouchCount() > 0 ? eng::Input::GetTouch(0).position : eng::Input::PointerPosition();
  return !eng::EventSystem::Current().RaycastAll(point).empty();
}

void Utility::ShowCanvasGroup(eng::CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts,
                              bool ignoreParentGroup) {
  group.SetAlpha(alpha);
  group.SetInteractable(interactable);
  group.SetBlocksRaycasts(blocksRaycasts);
  group.SetIgnoreParentGroups(ignoreParentGroup);
}

void Utility::HideCanvasGroup(eng::CanvasGroup& group, float alpha, bool interactable, bool blocksRaycasts,
                              bool ignoreParentGroup) {
  // Passes the values on unchanged, so the arguments alone decide whether the group is hidden.
  ShowCanvasGroup(group, alpha, interactable, blocksRaycasts, ignoreParentGroup);
}
