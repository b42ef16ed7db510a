/*
 * Pointer events drive a single coroutine: a press starts it, and a release or an exit stops it
 * and clears both state flags. The coroutine waits out the hold time, then keeps calling
 * OnButtonClick on the BaseUpgradeButton until CanRepeat fails. The tap count runs beside it and
 * decides only about the hint.
 */
#include "village/upgrades/UpgradeButtonBehaviour.h"

#include "engine/scene/SceneObject.h"
#include "presentation/audio/AudioManager.h"
#include "presentation/effects/VFXManager.h"

void UpgradeButtonBehaviour::OnCreate() {
  if (!_baseUpgradeButton) _baseUpgradeButton = Owner().GetComponent<BaseUpgradeButton>();
}

void UpgradeButtonBehaviour::OnStart() {
  eng::PointerEventTrigger* trigger = eventTrigger.Get();
  if (!trigger) return;
  trigger->Add(eng::PointerEventKind::PointerDown).AddListener<&UpgradeButtonBehaviour::OnPointerDown>(this);
  trigger->Add(eng::PointerEventKind::PointerUp).AddListener<&UpgradeButtonBehaviour::OnPointerUp>(this);
  trigger->Add(eng::PointerEventKind::PointerExit).AddListener<&UpgradeButtonBehaviour::OnPointerExit>(this);
}

void UpgradeButtonBehaviour::OnEnable() {
  _tapCount = 0;
}

void UpgradeButtonBehaviour::OnPointerDown(const eng::PointerEvent& /*e*/) {
  // Enabling the button and every automatic purchase set the count back to 0, so with a limit of 5
  // the sixth press since then is the first to show the hint.
  ++_tapCount;
  _isHolding = true;
  // A routine left over from an earlier press would buy alongside the new one.
  if (_holdRoutine) StopRoutine(_holdRoutine);
  _holdRoutine = StartRoutine(HoldRoutine());
  eng::Button* button = upgradeButton.Get();
  BaseUpgradeButton* upgrade = _baseUpgradeButton.Get();
  if (button && upgrade && button->IsInteractable() && _tapCount > _tapsForVFXHint)
    if (VFXManager* vfx = VFXManager::RegisteredInstance())
      vfx->ActivateTapAndHoldObject(*upgrade, button->GetTransform().Position());
}

void UpgradeButtonBehaviour::OnPointerUp(const eng::PointerEvent& /*e*/) {
  StopHolding();
}

void UpgradeButtonBehaviour::OnPointerExit(const eng::PointerEvent& /*e*/) {
  if (_isHolding) StopHolding();
}

void UpgradeButtonBehaviour::StopHolding() {
  _isHolding = false;
  _isAutoUpgrading = false;
  if (_holdRoutine) StopRoutine(_holdRoutine);
  _holdRoutine = {};
}

// The loop in HoldRoutine relies on the null check here when it dereferences _baseUpgradeButton.
bool UpgradeButtonBehaviour::CanRepeat() const {
  const eng::Button* button = upgradeButton.Get();
  const BaseUpgradeButton* upgrade = _baseUpgradeButton.Get();
  return _isHolding && button && upgrade && upgrade->IsAffordable() && button->IsInteractable();
}

eng::Routine UpgradeButtonBehaviour::HoldRoutine() {
  co_await eng::WaitSeconds(_holdToStartTime);
  if (!_isHolding) co_return;
  _isAutoUpgrading = true;
  while (CanRepeat()) {
    _baseUpgradeButton->OnButtonClick();
    if (auto* audio = Vorlund::Audio::AudioManager::RegisteredInstance()) audio->Play("Button1");
    _tapCount = 0;
    // The condition is tested again after each wait, so money spent or a release in between ends
    // the loop before another purchase.
    co_await eng::WaitSeconds(2 * _autoUpgradeInterval);
  }
  // When the money runs out during a hold, _isHolding stays true but nothing restarts the loop;
  // buying again by holding takes a new press.
  _isAutoUpgrading = false;
}
