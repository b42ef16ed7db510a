/*
 * Moves the tab between two anchored positions as the game state changes, with the start step
 * running the same callback for the current state.
 */
#include "presentation/screen/MissionTabOpenPositionHandler.h"

#include "core/state/GameStateManager.h"

void MissionTabOpenPositionHandler::OnCreate() {
  _rectTransform = dynamic_cast<eng::RectTransform*>(&GetTransform());
  // Has to be read before the first state callback, which may already move the tab and would make
  // the dice position the default.
  if (eng::RectTransform* rect = _rectTransform.Get()) _defaultPosition = rect->AnchoredPosition();
}

void MissionTabOpenPositionHandler::OnStart() {
  GameStateDependency::OnStart();
  // Without a state manager the tab stays where the scene put it.
  if (const GameStateManager* states = GameStateManager::Instance())
    OnStateChangeCallback(states->GetCurrentGameState());
}

void MissionTabOpenPositionHandler::OnStateChangeCallback(GameStates state) {
  SetAnchorPosition(state == GameStates::ROLL_DICE ? _dicePosition : _defaultPosition);
  SetScale(eng::Vec3::One());
}

void MissionTabOpenPositionHandler::SetAnchorPosition(eng::Vec2 position) {
  if (eng::RectTransform* rect = _rectTransform.Get()) rect->SetAnchoredPosition(position);
}

void MissionTabOpenPositionHandler::SetScale(eng::Vec3 scale) {
  if (eng::RectTransform* rect = _rectTransform.Get()) rect->SetLocalScale(scale);
}
