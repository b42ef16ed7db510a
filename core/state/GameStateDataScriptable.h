#pragma once
// The machine's current and previous state (a shared designer asset).
// TestGameState is only for trying a state from the editor.
#include <string>

#include "core/state/GameStateFactory.h"
#include "engine/res/Asset.h"

class GameStateDataScriptable : public eng::Asset {
 public:
  explicit GameStateDataScriptable(std::string name = "GameStateData") : eng::Asset(std::move(name)) {}

  GameStates PrevGameState = GameStates::MAIN_MENU;
  GameStates CurrentGameState = GameStates::MAIN_MENU;
  GameStates TestGameState = GameStates::MAIN_MENU;

  // Editor helpers: sets previous and current like the controller, without
  // notifying; changes to TestGameState through the factory.
  void ChangeState(GameStates state) {
    PrevGameState = CurrentGameState;
    CurrentGameState = state;
  }
  void TestState();
};
