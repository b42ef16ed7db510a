/*
 * Turns each game state change into a set of visible canvases: the managed ones are all hidden
 * first, then the new state shows its own, so a state names only what it needs. The mission canvas
 * is decided apart from them, by SetMissionActive, which both state changes and the tutorial
 * events call. Those events are bound only while the component is enabled.
 */
#include "presentation/ui/UIManager.h"

#include <string>

#include "core/neighbours/IDiceTutorialManager.h"
#include "core/neighbours/IEventManager.h"
#include "core/neighbours/ILevelManager.h"
#include "core/neighbours/IMissionManager.h"
#include "core/neighbours/ITycoonSubStepHolder.h"
#include "core/neighbours/ITycoonTutorialManager.h"
#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "presentation/audio/VibrationController.h"

namespace {

// A reference that yields no object is skipped, so one missing canvas does not stop the rest of a
// state change.
void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
  if (eng::SceneObject* o = object.Get()) o->SetActive(shown);
}

// The level number of the level manager; without one, the saved number as
// the level manager starts from it (1 in a new game).
int LevelNumber() {
  if (const ILevelManager* levels = ILevelManager::Current()) return levels->LevelNumber();
  const auto& game = GlobalVariables::GameData.Get();
  // A saved 0 is read as 1, so the label says "Level 1" both in a new game and without a save.
  return game && game->LevelNumber != 0 ? game->LevelNumber : 1;
}

// Without a save this gives 0, the same as a flag that was never set.
int MissionIsActive() {
  const auto& game = GlobalVariables::GameData.Get();
  return game ? game->GetInt(UIManager::kMissionIsActiveKey, 0) : 0;
}

void Haptic(VibrationTypes type) {
  if (VibrationController* vibration = VibrationController::Instance()) vibration->Haptic(type);
}

// Both anchors sit on the top left corner, so the position is an offset from it: {85, -265} lies
// 85 to the right and 265 below.
void PlaceTopLeft(const eng::Ref<eng::RectTransform>& button, eng::Vec2 position) {
  eng::RectTransform* rect = button.Get();
  if (!rect) return;
  rect->SetAnchorMin({0, 1});
  rect->SetAnchorMax({0, 1});
  rect->SetAnchoredPosition(position);
}

}  // namespace

UIManager* UIManager::Instance() {
  UIManager* p = instance_->Get();
  return p && p->IsAlive() ? p : nullptr;
}

void UIManager::OnCreate() {
  // The newest instance takes the slot from an earlier one.
  instance_ = eng::Ref<UIManager>(this);
}

void UIManager::OnStart() {
  GameStateDependency::OnStart();
  // MissionCanvas and ActionCanvas are left out because the blanket hide must not touch them.
  // ActionCanvas therefore keeps its last visibility in states that do not set it, such as
  // MAIN_MENU or LEVEL_COMPLETE.
  _managedCanvases = {MainMenuCanvas,           GamePlayCanvas,  TycoonCanvas,
                      StageCompleteCanvas,      StageFailCanvas, MapViewCanvas,
                      AdministrativeViewCanvas, RollDiceCanvas};
  SetCanvas();
}

void UIManager::OnEnable() {
  ITycoonTutorialManager::OnTutorialShown->Add<&UIManager::OnTutorialShown>(this);
  ITycoonTutorialManager::OnTutorialHidden->Add<&UIManager::OnTutorialHidden>(this);
  ITycoonTutorialManager::OnMissionActivated->Add<&UIManager::OnMissionActivated>(this);
  IMissionManager::OnNewMissionAssigned->Add<&UIManager::SetCanvas>(this);
  ITycoonSubStepHolder::OnTycoonActivationEventStart->Add<&UIManager::OnMissionClosed>(this);
}

// Mirrors OnEnable pair by pair; a handler added there must be removed here too.
void UIManager::OnDisable() {
  ITycoonTutorialManager::OnTutorialShown->Remove<&UIManager::OnTutorialShown>(this);
  ITycoonTutorialManager::OnTutorialHidden->Remove<&UIManager::OnTutorialHidden>(this);
  ITycoonTutorialManager::OnMissionActivated->Remove<&UIManager::OnMissionActivated>(this);
  IMissionManager::OnNewMissionAssigned->Remove<&UIManager::SetCanvas>(this);
  ITycoonSubStepHolder::OnTycoonActivationEventStart->Remove<&UIManager::OnMissionClosed>(this);
}

void UIManager::OnDestroy() {
  GameStateDependency::OnDestroy();
  // Cleared only if it still points here, so destroying an older instance does not drop a newer
  // one.
  if (instance_->Get() == this) instance_->Reset();
}

void UIManager::OnStateChangeCallback(GameStates state) {
  if (eng::TextLabel* label = LevelNumberText.Get()) label->SetText("Level " + std::to_string(LevelNumber()));
  for (const auto& canvas : _managedCanvases) Show(canvas, false);
  // Hides the mission canvas before the state decides, except with the tutorial bypassed, when
  // this call shows it whatever the argument.
  SetMissionActive(false);
  if (IDiceTutorialManager* dice = IDiceTutorialManager::Current()) dice->UpdateDiceButtonVisuals();

  switch (state) {
    case GameStates::MAIN_MENU:
      Show(MainMenuCanvas, true);
      break;
    case GameStates::LEVEL_COMPLETE:
      Show(StageCompleteCanvas, true);
      Haptic(VibrationTypes::SUCCESS);
      break;
    case GameStates::LEVEL_FAIL: {
      Show(StageFailCanvas, true);
      Haptic(VibrationTypes::FAILURE);
      const auto& game = GlobalVariables::GameData.Get();
      // Sent only with both an event manager and a save; it carries FakeLevelNumber, not the
      // LevelNumber shown on the label.
      if (IEventManager* events = IEventManager::Current(); events && game)
        events->SendProgressionEvent(IEventManager::ProgressionTypes::FAIL, game->FakeLevelNumber);
      break;
    }
    case GameStates::MAP_VIEW:
      Show(MapViewCanvas, true);
      SetMissionActive(true);
      Show(ActionCanvas, true);
      break;
    case GameStates::TREE_VIEW:
      Show(GamePlayCanvas, true);
      SetMissionActive(true);
      Show(ActionCanvas, true);
      Haptic(VibrationTypes::LIGHT);
      break;
    case GameStates::ADMINISTRATIVE_VIEW:
      Show(AdministrativeViewCanvas, true);
      Show(ActionCanvas, false);
      break;
    case GameStates::TYCOON:
      Show(TycoonCanvas, true);
      SetMissionActive(true);
      Show(ActionCanvas, true);
      break;
    case GameStates::ROLL_DICE:
      SetMissionActive(true);  // the board's canvas follows in OnStateChangeRollDice
      break;
    // Other states leave every managed canvas hidden.
    default:
      break;
  }
}

void UIManager::OnStateChangeRollDice() {
  GameStateDependency::OnStateChangeRollDice();
  Show(RollDiceCanvas, true);
}

void UIManager::SetMissionActive(bool isActive) {
  const ITycoonTutorialManager* tutorial = ITycoonTutorialManager::Current();
  if (tutorial && tutorial->BypassTutorial()) {
    // The flag is written even when isActive is false, so it stays 1 if the bypass is later
    // switched off.
    if (const auto& game = GlobalVariables::GameData.Get()) game->SetInt(kMissionIsActiveKey, 1);
    Show(MissionCanvas, true);
    return;
  }
  // With the flag at 0, a call with true still hides the canvas.
  Show(MissionCanvas, isActive && MissionIsActive() == 1);
}

void UIManager::SetCanvas() {
  PlaceTopLeft(SettingsButton, {85, -265});
  PlaceTopLeft(CheatSettingsButton, {200, -265});
}

void UIManager::OnTutorialShown() {
  Show(TycoonBuildingButtons, false);
  Show(TycoonSlider, false);
  // With the flag at 1 the canvas is left as it was.
  if (MissionIsActive() == 0) SetMissionActive(false);
}

void UIManager::OnTutorialHidden() {
  Show(TycoonBuildingButtons, true);
  Show(TycoonSlider, true);
  SetMissionActive(true);
}

void UIManager::OnMissionActivated() {
  SetMissionActive(true);
}

void UIManager::OnMissionClosed() {
  // The saved flag is not changed, so a later SetMissionActive(true) can bring the canvas back.
  SetMissionActive(false);
}

void UIManager::OnReloadButtonClicked() {
  if (ILevelManager* levels = ILevelManager::Current()) levels->RetryLevel();
}
