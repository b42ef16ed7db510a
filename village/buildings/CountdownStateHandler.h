#pragma once
// The build countdown of a building in the Countdown state. It starts from
// the saved seconds when there are any, else from the row's countdownTimer,
// else from 60 s, counts plain frame time (the same in every view), shows
// the whole seconds as "m:ss" and saves them once a second; at 0 it unlocks
// the building, saves the timer and stops. A tap or the fast-finish button
// opens the fast-finish panel.
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/TextLabel.h"
#include "village/buildings/BuildingInputHandler.h"

class CountdownStateHandler : public BuildingInputHandler {
 public:
  static constexpr float kDefaultCountdown = 60;

  eng::Ref<UpgradeableBuilding> Building;
  eng::Ref<eng::TextLabel> _countdownText;
  eng::Ref<eng::Image> _countdownFill;
  eng::Ref<eng::Button> _fastFinishButton;

  void OnStart() override;
  void OnUpdate() override;
  void OnDestroy() override;
  void OnClicked() override;
  void OnFastFinishButtonPressed();
  // Ends the countdown at once: the timer becomes 0, is saved, and the building unlocks.
  void RemoveCountdown();

  float Timer() const { return _timer; }

 private:
  void SaveTimer();
  void SetText();

  float _timer = 0;
  float _saveTimer = 1;
};
