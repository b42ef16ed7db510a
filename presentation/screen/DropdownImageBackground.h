#pragma once
// On an item of a dropdown list: its background image shows exactly while the
// item's toggle is on, and 0.1 s after the list opens the toggle of the item
// standing at sibling index "options - 1" is switched off for input.
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/ui/Dropdown.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"

class DropdownImageBackground : public eng::Component {
 public:
  static constexpr float kLastItemCheckDelay = 0.1f;

  eng::Ref<eng::Dropdown> dropdown;
  eng::Ref<eng::Image> background;

  eng::Toggle* toggle() const { return toggle_.Get(); }

  void OnCreate() override;
  void OnEnable() override;

 private:
  void OnToggleValueChanged(bool isOn);
  void DisableLastItem();

  eng::Ref<eng::Toggle> toggle_;
};
