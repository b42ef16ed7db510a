/*
 * Keeps a toggle's state, its checkmark and its group in step. Set() changes the state first, then
 * lets the group switch the other members off, and signals its own change last. Membership is held
 * on both sides, in group_ and toggles_, so SetGroup() and OnDestroy() update the group's list as
 * well.
 */
#include "engine/ui/Toggle.h"

#include <algorithm>

namespace eng {

ToggleGroup* Toggle::Group() const {
  return group_.Get();
}

void Toggle::SetGroup(ToggleGroup* group) {
  if (ToggleGroup* old = group_.Get()) old->Unregister(*this);
  group_ = group;
  if (group) {
    group->Register(*this);
    // A toggle that joins while on wins over the members already on.
    if (isOn_) group->NotifyOn(*this, true);
  }
}

void Toggle::Set(bool on, bool notify) {
  if (isOn_ == on) return;
  ToggleGroup* g = group_.Get();
  // The group keeps one member on: the one that is on cannot be switched off alone.
  if (!on && g && !g->allowSwitchOff && g->ActiveToggles().size() <= 1) return;
  isOn_ = on;
  ApplyGraphic();
  if (on && g) g->NotifyOn(*this, notify);
  if (notify) OnValueChanged.Invoke(isOn_);
}

void Toggle::ApplyGraphic() {
  if (Graphic* c = graphic.Get()) c->SetAlpha(isOn_ ? 1.0f : 0.0f);
}

void Toggle::OnPointerClick(const PointerEvent&) {
  if (!IsInteractable()) return;
  SetIsOn(!isOn_);
}

void Toggle::OnDestroy() {
  if (ToggleGroup* g = group_.Get()) g->Unregister(*this);
}

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
  std::vector<Toggle*> out;
  for (const auto& t : toggles_)
    if (Toggle* p = t.Get(); p && p->IsOn()) out.push_back(p);
  return out;
}

void ToggleGroup::SetAllTogglesOff(bool notify) {
  // Set() refuses to switch off the last member that is on, so the rule is lifted for the loop and
  // then restored.
  const bool keep = allowSwitchOff;
  allowSwitchOff = true;
  for (const auto& t : toggles_)
    if (Toggle* p = t.Get()) p->Set(false, notify);
  allowSwitchOff = keep;
}

void ToggleGroup::Register(Toggle& t) {
  if (std::none_of(toggles_.begin(), toggles_.end(), [&](const Ref<Toggle>& r) { return r.Get() == &t; }))
    toggles_.emplace_back(t);
}

void ToggleGroup::Unregister(Toggle& t) {
  // Entries whose toggle no longer exists are dropped along the way.
  std::erase_if(toggles_, [&](const Ref<Toggle>& r) { return !r || r.Get() == &t; });
}

void ToggleGroup::NotifyOn(Toggle& on, bool notify) {
  for (const auto& t : toggles_) {
    Toggle* p = t.Get();
    if (!p || p == &on || !p->IsOn()) continue;
    // Written directly because going through Set() would apply the group's switch-off rule.
    p->isOn_ = false;
    p->ApplyGraphic();
    if (notify) p->OnValueChanged.Invoke(false);
  }
}

}  // namespace eng
