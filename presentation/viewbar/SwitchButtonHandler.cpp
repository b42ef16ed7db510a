/*
 * Picks the label from the game state when enabled and, on a click, moves to the opposite view.
 * The click first shortens the destination's card timer through a hook, then changes the state and
 * finally hides the button.
 */
#include "presentation/viewbar/SwitchButtonHandler.h"

#include "core/state/GameStateManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tw.h"
#include "presentation/camera/CameraManager.h"

void SwitchButtonHandler::OnEnable() {
  if (_button) _button->OnClick.AddListener<&SwitchButtonHandler::OnClick>(this);
  if (!_buttonText) return;
  const GameStateManager* states = GameStateManager::Instance();
  const bool onMap = states && states->GetCurrentGameState() == GameStates::MAP_VIEW;
  const eng::AssetRef<TextSO>& text = onMap ? _gotoKingdom : _gotoMap;
  if (text) _buttonText->SetText(text->Text);
}

void SwitchButtonHandler::OnDisable() {
  if (_button) _button->OnClick.RemoveListener<&SwitchButtonHandler::OnClick>(this);
}

void SwitchButtonHandler::OnClick() {
  // Set before ChangeState, so it already reads true for whatever runs during the change.
  SwitchedActivated = true;
  GameStateManager* states = GameStateManager::Instance();
  // Without a manager the state falls back to MAIN_MENU, which matches neither branch, so the null
  // pointer is not used and the button merely hides.
  const GameStates state = states ? states->GetCurrentGameState() : GameStates::MAIN_MENU;
  if (state == GameStates::TREE_VIEW) {
    if (SetMapTimeCounter) SetMapTimeCounter(kNextCardSeconds);
    states->ChangeState(GameStates::MAP_VIEW);
    // A copy of the hook's function, so the delayed call needs nothing from this component; the
    // land is looked up when the delay ends.
    std::function<eng::Transform*()> land = SelectedLandTransform.Get();
    // Not tied to this button, which hides itself below.
    eng::tw::DelayedCall(
        kLandFocusDelay,
        [land] {
          eng::Transform* target = land ? land() : nullptr;
          CameraManager* camera = CameraManager::Instance();
          if (target && camera) camera->RaiseCameraFocusBehaviour(*target);
        },
        eng::TimeMode::Scaled);
  } else if (state == GameStates::MAP_VIEW) {
    if (SetTimeCounter) SetTimeCounter(kNextCardSeconds);
    states->ChangeState(GameStates::TREE_VIEW);
  }
  Owner().SetActive(false);
}
