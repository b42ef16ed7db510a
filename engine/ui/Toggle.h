#pragma once
// A toggle: on or off, flipped by a click; its checkmark graphic is shown
// while on. In a group, turning one on turns the others off, and the group
// keeps one on unless it allows switching off.
#include <vector>

#include "engine/core/SceneEvent.h"
#include "engine/ui/Selectable.h"

namespace eng {

class ToggleGroup;

class Toggle : public Selectable, public PointerClickHandler {
 public:
  SceneEvent<bool> OnValueChanged;
  Ref<Graphic> graphic;  // the checkmark

  bool IsOn() const { return isOn_; }
  void SetIsOn(bool on) { Set(on, true); }
  void SetIsOnWithoutNotify(bool on) { Set(on, false); }
  ToggleGroup* Group() const;
  void SetGroup(ToggleGroup* group);

  void OnPointerClick(const PointerEvent& e) override;
  void OnDestroy() override;

 private:
  friend class ToggleGroup;
  void Set(bool on, bool notify);
  void ApplyGraphic();

  bool isOn_ = false;
  Ref<ToggleGroup> group_;
};

class ToggleGroup : public Component {
 public:
  bool allowSwitchOff = false;
  // Members that are on.
  std::vector<Toggle*> ActiveToggles() const;
  bool AnyTogglesOn() const { return !ActiveToggles().empty(); }
  void SetAllTogglesOff(bool notify = true);
  const std::vector<Ref<Toggle>>& Toggles() const { return toggles_; }

 private:
  friend class Toggle;
  void Register(Toggle& t);
  void Unregister(Toggle& t);
  void NotifyOn(Toggle& t, bool notify);

  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace eng
