#pragma once
// Short reads of the running game that the decision engine's steps share:
// the published game record, whether a game state is the current one, and
// the family tree. Each is null (false) while that part is not there.
#include "core/save/GameData.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "court/family/FamilyTreeManager.h"

namespace game_queries {

inline GameData* Game() {
  return GlobalVariables::GameData.Get().get();
}

inline bool InState(GameStates state) {
  const GameStateManager* states = GameStateManager::Instance();
  return states && states->CheckGameState(state);
}

inline FamilyTreeManager* Tree() {
  return FamilyTreeManager::RegisteredInstance();
}

}  // namespace game_queries
