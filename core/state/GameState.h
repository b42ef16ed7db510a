/*
 * Each class ties a type to one enum value through MyState, and the shared ChangeGameState passes
 * that value to the controller. The objects hold no data. The factory creates one of each class to
 * file it by its MyState value, then makes a new object for each request.
 */
#pragma once
// A state object of the game-state machine: it stands for one state and asks
// the state controller to make it current. The sixteen classes differ only in
// the state they stand for.
#include "core/state/GameStateFactory.h"

// A new state takes more than a class here: it also needs an entry in the factory's kClasses and
// kNames, a case in GameStateController::EventOf and, for view objects to hear of it, a line in
// the Bind function of GameStateDependency.
class GameState {
 public:
  // The factory hands objects out as unique_ptr<GameState>, so they are deleted through this base.
  virtual ~GameState() = default;
  // The factory uses this value as an array index. It must be unique and below kStateCount: of two
  // classes with the same value the later one in kClasses wins, and a value out of range is not
  // filed.
  virtual GameStates MyState() const = 0;
  // GameStateController::InvokeOnGameStateChange(MyState()).
  virtual void ChangeGameState();
};

class GameStateMainMenu final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::MAIN_MENU; }
};
class GameStatePause final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::PAUSE; }
};
class GameStateSettings final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::SETTINGS; }
};
class GameStateLevelComplete final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::LEVEL_COMPLETE; }
};
class GameStateLevelFail final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::LEVEL_FAIL; }
};
class GameStateFinalMomentum final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::FINAL_MOMENTUM; }
};
class GameStateTutorial final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::TUTORIAL; }
};
class GameStateSceneIntro final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::SCENE_INTRO; }
};
class GameStateSceneEnding final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::SCENE_ENDING; }
};
class GameStateUIShowing final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::UI_SHOWING; }
};
class GameStateShoping final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::SHOPING; }
};
class GameStateMapView final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::MAP_VIEW; }
};
// The names differ along this path: the state is TREE_VIEW, its event is OnGameStateChangePlaying
// and its callback is OnStateChangeTreeViewCallback.
class GameStatePlaying final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::TREE_VIEW; }
};
class GameStateAdministrativeView final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::ADMINISTRATIVE_VIEW; }
};
class GameStateTycoon final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::TYCOON; }
};
class GameStateRollDice final : public GameState {
 public:
  GameStates MyState() const override { return GameStates::ROLL_DICE; }
};
