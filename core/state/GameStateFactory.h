#pragma once
// The sixteen game states and the factory of their state objects.
#include <cstdint>
#include <memory>

class GameState;

class GameStateFactory {
 public:
  enum class GameStates : std::uint8_t {
    MAIN_MENU = 0,
    PAUSE = 1,
    SETTINGS = 2,
    LEVEL_COMPLETE = 3,
    LEVEL_FAIL = 4,
    FINAL_MOMENTUM = 5,
    TUTORIAL = 6,
    SCENE_INTRO = 7,
    SCENE_ENDING = 8,
    UI_SHOWING = 9,
    SHOPING = 10,
    MAP_VIEW = 11,
    TREE_VIEW = 12,
    ADMINISTRATIVE_VIEW = 13,
    TYCOON = 14,
    ROLL_DICE = 15,
  };
  static constexpr int kStateCount = 16;

  // A new state object for the state, or null when no class stands for it.
  static std::unique_ptr<GameState> GetGameState(GameStates state);
  // "MAIN_MENU", ... ("?" for a value outside the sixteen), for log lines.
  static const char* Name(GameStates state);
};

using GameStates = GameStateFactory::GameStates;
