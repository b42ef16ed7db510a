/*
 * Carries a state change from request to broadcast. ChangeState tests the request against the
 * state the adapter reports, hands the old state to the camera hook and leaves the broadcast to
 * Notify, which then empties the queue of held requests. The notifying_ flag links the two: while
 * it is set, ChangeState only queues. Callers reach the live manager through Instance.
 */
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
  // A newer manager may already have registered itself, so an old one clears the reference only
  // while it still points to itself.
  if (instance_->Get() == this) instance_->Reset();
}

void GameStateManager::OnStart() {
  Notify(GameStates::MAIN_MENU);
  const auto& game = GlobalVariables::GameData.Get();
  if (game && game->Family && game->Family->Nodes && !game->Family->Nodes->empty()) {
    const float frame = eng::Engine::Current().Clock().UnscaledDeltaTime();
    eng::tw::After(
        *this, frame, [this] { ChangeState(GameStates::TREE_VIEW); }, eng::TimeMode::Unscaled);
  }
}

void GameStateManager::ChangeState(GameStates newGameState) {
  if (notifying_) {
    held_.push_back(newGameState);
    return;
  }
  const GameStates old = GetCurrentGameState();
  if (newGameState == old) return;
  // Going from TREE_VIEW to SETTINGS stores TREE_VIEW here; leaving SETTINGS later keeps it, so
  // the way back survives the detour.
  if (old == GameStates::MAP_VIEW || old == GameStates::TREE_VIEW || old == GameStates::TYCOON)
    PreviousState = old;
  if (old == GameStates::LEVEL_COMPLETE || old == GameStates::LEVEL_FAIL) return;
  if (CacheCameraStateData) CacheCameraStateData(old);
  Notify(newGameState);
}

void GameStateManager::ChangeStateForLevelReset(GameStates newGameState) {
  if (notifying_ || GetCurrentGameState() != GameStates::LEVEL_COMPLETE ||
      newGameState == GameStates::LEVEL_COMPLETE) {
    ChangeState(newGameState);
    return;
  }
  if (CacheCameraStateData) CacheCameraStateData(GameStates::LEVEL_COMPLETE);
  Notify(newGameState);
}

void GameStateManager::Notify(GameStates state) {
  // The destructor lowers the flag even if a listener throws; otherwise later requests would stay
  // queued.
  struct Pass {
    bool& flag;
    explicit Pass(bool& f) : flag(f) { flag = true; }
    ~Pass() { flag = false; }
  };
  {
    Pass pass(notifying_);
    adapter_.ChangeGameState(state);
  }
  // Each held change runs as if asked for now; it may hold further ones.
  while (!held_.empty() && !notifying_) {
    const GameStates next = held_.front();
    // Removed before it runs, because ChangeState can enter Notify again and that inner call
    // drains the same queue.
    held_.pop_front();
    ChangeState(next);
  }
}
