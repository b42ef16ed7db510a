#pragma once
// A published new game with a family, and the game-state machine (controller
// and manager on "GameStateManager"), for tests of view objects that follow
// the game state. The machine enters MAIN_MENU in its start step and
// TREE_VIEW one frame later.
#include <memory>

#include "core/save/GameData.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateManager.h"
#include "core/state/GlobalVariables.h"
#include "engine/scene/Scene.h"

namespace presentationtest {

inline GameStateManager& AddStateMachine(eng::Scene& scene) {
  auto game = std::make_shared<GameData>();
  game->Family = std::make_shared<FamilyData>();
  game->Family->Nodes->push_back(std::make_shared<NodeData>());
  GlobalVariables::GameData = game;
  auto& object = scene.CreateObject("GameStateManager");
  object.AddComponent<GameStateController>();
  return object.AddComponent<GameStateManager>();
}

}  // namespace presentationtest
