#pragma once
// Thin layers over the state controller, without state of their own: the
// facade reads the controller's asset and changes state through the factory;
// the adapter forwards to a facade it owns.
#include "core/state/IGameStateFacade.h"

class GameStateFacade : public Wrenfall::GameStatesFactory::IGameStateFacade {
 public:
  // The controller's current state (MAIN_MENU without a controller).
  GameStates GetCurrentGameState() const override;
  // A new state object from the factory makes the state current.
  void ChangeGameState(GameStates state) override;
  bool CheckGameState(GameStates state) const override { return GetCurrentGameState() == state; }
  // The controller's previous state (MAIN_MENU without a controller).
  GameStates GetPreviousGameState() const;
};

class GameStateAdapter : public Wrenfall::GameStatesFactory::IGameStateFacade {
 public:
  GameStates GetCurrentGameState() const override { return facade_.GetCurrentGameState(); }
  void ChangeGameState(GameStates state) override { facade_.ChangeGameState(state); }
  bool CheckGameState(GameStates state) const override { return facade_.CheckGameState(state); }
  GameStates GetPreviousGameState() const { return facade_.GetPreviousGameState(); }

 private:
  GameStateFacade facade_;
};
