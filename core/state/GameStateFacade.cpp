/*
 * Reads go straight to the registered controller's asset, while changes go through a factory
 * object so that listeners are notified.
 */
#include "core/state/GameStateFacade.h"

#include "core/state/GameState.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateDataScriptable.h"

namespace {
const GameStateDataScriptable* Data() {
  const GameStateController* controller = GameStateController::Instance();
  return controller ? controller->GameStateData.get() : nullptr;
}
}  // namespace

GameStates GameStateFacade::GetCurrentGameState() const {
  const auto* data = Data();
  // The fallback also covers a controller whose asset is empty.
  return data ? data->CurrentGameState : GameStates::MAIN_MENU;
}

void GameStateFacade::ChangeGameState(GameStates state) {
  // The factory gives null for a value outside its registry, and the request is then ignored
  // without a message.
  if (auto object = GameStateFactory::GetGameState(state)) object->ChangeGameState();
}

GameStates GameStateFacade::GetPreviousGameState() const {
  const auto* data = Data();
  return data ? data->PrevGameState : GameStates::MAIN_MENU;
}
