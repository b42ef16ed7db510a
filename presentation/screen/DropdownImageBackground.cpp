/*
 * Ties a dropdown item's toggle to its background image through a listener, and singles out one
 * item by a delayed check that starts again with each enable.
 */
#include "presentation/screen/DropdownImageBackground.h"
#include "engine/tween/Tw.h"

#include "engine/scene/Transform.h"
#include "engine/tween/TimeMode.h"

void DropdownImageBackground::OnCreate() {
  toggle_ = GetComponent<eng::Toggle>();
  if (eng::Toggle* t = toggle_.Get())
    t->OnValueChanged.AddListener<&DropdownImageBackground::OnToggleValueChanged>(this);
}

void DropdownImageBackground::OnEnable() {
  eng::tw::After(
      *this, kLastItemCheckDelay, [this] { DisableLastItem(); }, eng::TimeMode::Scaled);
}

void DropdownImageBackground::OnToggleValueChanged(bool isOn) {
  if (eng::Image* image = background.Get()) image->SetEnabled(isOn);
}

void DropdownImageBackground::DisableLastItem() {
  const eng::Dropdown* list = dropdown.Get();
  if (!list) return;
  // With four options only sibling index 3 passes. The cast comes before the subtraction so that
  // an empty list gives -1, not a huge unsigned number.
  if (GetTransform().SiblingIndex() != static_cast<int>(list->options.size()) - 1) return;
  if (eng::Toggle* t = toggle_.Get()) t->SetEnabled(false);
}
