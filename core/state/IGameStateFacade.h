#pragma once
// The game-state operations as the state machine's layers offer them.
#include "core/state/GameStateFactory.h"

namespace Wrenfall::GameStatesFactory {

class IGameStateFacade {
 public:
  virtual ~IGameStateFacade() = default;
  virtual GameStates GetCurrentGameState() const = 0;
  virtual void ChangeGameState(GameStates state) = 0;
  virtual bool CheckGameState(GameStates state) const = 0;
};

}  // namespace Wrenfall::GameStatesFactory
