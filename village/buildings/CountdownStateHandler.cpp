/*
 * Counts down a building's unlock in frame time. The start step finds the building and picks the
 * seconds left; each update draws the fill and, once a second, the text and the save. The start
 * step and SaveTimer share one key, the building's full key plus "Countdown", so a saved value is
 * resumed.
 */
#include "village/buildings/CountdownStateHandler.h"

#include <cmath>

#include "core/save/GameData.h"
#include "core/util/Utility.h"
#include "engine/time/Time.h"
#include "village/buildings/BuildingManager.h"
#include "village/buildings/UpgradeableBuilding.h"

void CountdownStateHandler::OnStart() {
  Building = FindBuilding();
  const UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  GameData* game = BaseBuilding::Game();
  const float saved = game ? game->GetFloat(building->GetFullKey() + "Countdown", 0) : 0;
  const auto row = building->GetBuildingData();
  // A saved 42.5 resumes at 42.5. A saved 0 or less counts as none, so a row with countdownTimer
  // 90 then starts at 90.
  _timer = saved > 0 ? saved : row ? static_cast<float>(row->countdownTimer) : kDefaultCountdown;
  SetText();
  if (eng::Button* button = _fastFinishButton.Get())
    button->OnClick.AddListener([this] { OnFastFinishButtonPressed(); });
}

void CountdownStateHandler::OnUpdate() {
  UpgradeableBuilding* building = Building.Get();
  if (!building) return;
  // Tested before the subtraction: the frame that takes the timer to 0 or below still draws, and
  // the unlock follows on the next update.
  if (_timer <= 0) {
    building->UnlockBuilding();
    SaveTimer();
    SetEnabled(false);
    return;
  }
  const float dt = eng::Time::DeltaTime();
  _timer -= dt;
  _saveTimer -= dt;
  const auto row = building->GetBuildingData();
  // Without a row the total is the timer itself, so the fill stays at 1 until the timer runs out.
  const float total = row ? static_cast<float>(row->countdownTimer) : _timer;
  if (eng::Image* fill = _countdownFill.Get()) fill->SetFillAmount(total > 0 ? _timer / total : 0);
  if (_saveTimer <= 0) {
    _saveTimer = 1;
    SetText();
    SaveTimer();
  }
}

void CountdownStateHandler::OnDestroy() {
  if (eng::Button* button = _fastFinishButton.Get()) button->OnClick.RemoveAllListeners();
}

void CountdownStateHandler::OnClicked() {
  UpgradeableBuilding* building = Building.Get();
  BuildingManager* manager = BuildingManager::RegisteredInstance();
  if (building && manager) manager->ActivateFastFinishCanvas(*building);
}

void CountdownStateHandler::OnFastFinishButtonPressed() {
  OnClicked();
}

void CountdownStateHandler::RemoveCountdown() {
  _timer = 0;
  SaveTimer();
  if (UpgradeableBuilding* building = Building.Get()) building->UnlockBuilding();
}

void CountdownStateHandler::SaveTimer() {
  const UpgradeableBuilding* building = Building.Get();
  GameData* game = BaseBuilding::Game();
  if (building && game) game->SetFloat(building->GetFullKey() + "Countdown", _timer);
}

void CountdownStateHandler::SetText() {
  if (eng::TextLabel* text = _countdownText.Get())
    text->SetText(Utility::ConvertSecondsToMinutes(static_cast<int>(std::trunc(_timer))));
}
