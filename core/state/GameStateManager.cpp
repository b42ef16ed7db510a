#include "core/state/GameStateManager.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"
#include "engine/Engine.h"
#include "engine/time/FrameClock.h"
#include "engine/tween/TimeMode.h"
#include "engine/tween/Tw.h"

GameStateManager* GameStateManager::Instance() {
  GameStateManager* p = instance_->Get();
  return p && p->IsAlive() ? p : nullptr;
}

void GameStateManager::OnCreate() {
  instance_ = eng::Ref<GameStateManager>(this);
}

void GameStateManager::OnDestroy() {
  if (instance_->Get() == this) instance_->Reset();
}

void GameStateManager::OnStart() {
  adapter_.ChangeGameState(GameStates::MAIN_MENU);
  const auto& game = GlobalVariables::GameData.Get();
  if (game && game->Family && game->Family->Nodes && !game->Family->Nodes->empty()) {
    const float frame = eng::Engine::Current().Clock().UnscaledDeltaTime();
    eng::tw::After(
        *this, frame, [this] { ChangeState(GameStates::TREE_VIEW); }, eng::TimeMode::Unscaled);
  }
}

void GameStateManager::ChangeState(GameStates newGameState) {
  const GameStates old = GetCurrentGameState();
  if (newGameState == old) return;
  if (old == GameStates::MAP_VIEW || old == GameStates::TREE_VIEW || old == GameStates::TYCOON)
    PreviousState = old;
  if (old == GameStates::LEVEL_COMPLETE || old == GameStates::LEVEL_FAIL) return;
  if (CacheCameraStateData) CacheCameraStateData(old);
  adapter_.ChangeGameState(newGameState);
}
