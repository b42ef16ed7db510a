/*
 * Opens and closes the settings panel together with game time and saving, and guards the developer
 * mode behind version taps and a password. The managers are looked up at each click, and a missing
 * one just skips its step.
 */
#include "presentation/settings/UISettingsPanel.h"

#include "core/neighbours/ILevelManager.h"
#include "core/save/SaveLoadController.h"
#include "core/state/GameStateManager.h"
#include "core/time/TimeManager.h"
#include "engine/log/Log.h"
#include "engine/storage/Prefs.h"

void UISettingsPanel::OnClickOpen() {
  Owner().SetActive(true);
  if (TimeManager* time = TimeManager::RegisteredInstance()) time->StopTime();
}

void UISettingsPanel::OnClickClose() {
  Owner().SetActive(false);
  const GameStateManager* states = GameStateManager::Instance();
  if (states && states->CheckGameState(GameStates::TREE_VIEW))
    if (TimeManager* time = TimeManager::RegisteredInstance()) time->PlayTime();
  if (SaveLoadController* save = SaveLoadController::Instance()) save->SaveGameData();
}

void UISettingsPanel::OnClickVersion() {
  // The counter stops at 5 and isn't reset here: taps one to five only count, and the sixth and
  // later ones reveal the controls.
  if (clickCount < kVersionTapsBeforeReveal) {
    ++clickCount;
    return;
  }
  if (eng::SceneObject* field = InputFieldObject.Get()) field->SetActive(true);
  if (eng::SceneObject* button = DebugButton.Get()) button->SetActive(true);
  if (eng::InputField* password = passwordText.Get()) password->Owner().SetActive(true);
}

void UISettingsPanel::OnClickOpenDebugConsole() {
  const eng::InputField* password = passwordText.Get();
  // An empty configured password turns this entry off, as an empty field would otherwise match it.
  if (!password || developerPassword.empty() || password->Text() != developerPassword) return;
  eng::Prefs::SetInt("DebugMode", 1);
  if (ILevelManager* levels = ILevelManager::Current()) {
    // The type is stored first, since ChangeBuildType takes no argument.
    levels->SetBuildType(ILevelManager::BuildTypes::DEVELOPMENT);
    levels->ChangeBuildType();
  }
  eng::Log::SetMinimumLevel(eng::LogLevel::Info);
}
