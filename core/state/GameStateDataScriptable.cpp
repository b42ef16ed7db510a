/*
 * Sends TestGameState through the normal change path, notifications included.
 */
#include "core/state/GameStateDataScriptable.h"

#include "core/state/GameState.h"

void GameStateDataScriptable::TestState() {
  if (auto object = GameStateFactory::GetGameState(TestGameState)) object->ChangeGameState();
}
