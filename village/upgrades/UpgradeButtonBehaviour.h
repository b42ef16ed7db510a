#pragma once
// Turns a held press of an upgrade button into repeated purchases: 0.6 s
// after the press the first extra level is bought, then one more every
// 2 x 0.05 s while the button stays interactable and affordable, each with the
// sound "Button1". Release, or leaving the button while holding, stops at
// once. After more than five taps a tap on an interactable button shows the
// tap-and-hold hint.
#include "engine/core/Ref.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/PointerEvent.h"
#include "engine/ui/PointerEventTrigger.h"
#include "village/upgrades/BaseUpgradeButton.h"

class UpgradeButtonBehaviour : public eng::Component {
 public:
  float _holdToStartTime = 0.6f;
  float _autoUpgradeInterval = 0.05f;
  int _tapsForVFXHint = 5;
  eng::Ref<eng::Button> upgradeButton;
  eng::Ref<eng::PointerEventTrigger> eventTrigger;
  // Found on the same object when created.
  eng::Ref<BaseUpgradeButton> _baseUpgradeButton;

  void OnCreate() override;
  void OnStart() override;
  void OnEnable() override;

  void OnPointerDown(const eng::PointerEvent& e);
  void OnPointerUp(const eng::PointerEvent& e);
  void OnPointerExit(const eng::PointerEvent& e);

  bool IsHolding() const { return _isHolding; }
  bool IsAutoUpgrading() const { return _isAutoUpgrading; }
  int TapCount() const { return _tapCount; }

 private:
  eng::Routine HoldRoutine();
  void StopHolding();
  bool CanRepeat() const;

  bool _isHolding = false;
  bool _isAutoUpgrading = false;
  int _tapCount = 0;
  eng::RoutineHandle _holdRoutine;
};
