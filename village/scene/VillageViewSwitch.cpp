/*
 * Enables or disables the listed canvases and colliders by one test of the game state; the start
 * step runs the same callback as a state change.
 */
#include "village/scene/VillageViewSwitch.h"

#include "core/state/GameStateManager.h"

void VillageViewSwitch::OnStart() {
  GameStateDependency::OnStart();
  const GameStateManager* states = GameStateManager::Instance();
  // Without a state manager the main menu is assumed, which disables them.
  OnStateChangeCallback(states ? states->GetCurrentGameState() : GameStates::MAIN_MENU);
}

void VillageViewSwitch::OnStateChangeCallback(GameStates state) {
  const bool village = state == GameStates::TYCOON;
  for (const eng::Ref<eng::Canvas>& ref : canvases)
    if (eng::Canvas* canvas = ref.Get()) canvas->SetEnabled(village);
  for (const eng::Ref<eng::Collider>& ref : colliders)
    if (eng::Collider* collider = ref.Get()) collider->SetEnabled(village);
}
