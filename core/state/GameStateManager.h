#pragma once
// Every view switch goes through ChangeState, which applies the machine's
// rules and remembers the view to return to (PreviousState: the last of
// MAP_VIEW, TREE_VIEW and TYCOON that was left). Nothing here is saved: each
// scene start begins in MAIN_MENU.
//
// One change is told to every listener before the next one starts: a change
// asked for while the listeners of a change are being notified (a listener
// switching the view in its callback) waits until that pass has reached the
// last listener, then runs with the rules applied at that moment, in the
// order asked. So every listener's last notification is the current state,
// and the outermost ChangeState returns only after every pass is done.
#include <deque>
#include <functional>
#include "core/neighbours/SceneHook.h"

#include "core/state/GameStateFacade.h"
#include "core/state/GameStateFactory.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"

class GameStateManager : public eng::Component {
 public:
  // The manager set by the latest creation step (null once it is destroyed).
  static GameStateManager* Instance();

  // The camera rig's CacheStateData for the state being left; the scene binds
  // it to the rig. Unset skips the step.
  SceneHook<void(GameStates)> CacheCameraStateData{"GameStateManager.CacheCameraStateData"};

  GameStates PreviousState = GameStates::MAIN_MENU;

  // The guarded change: ignored when new is the current state; remembers a
  // left MAP_VIEW, TREE_VIEW or TYCOON; refused out of LEVEL_COMPLETE and
  // LEVEL_FAIL; lets the camera rig cache the old state; then notifies.
  // Asked for during a notification pass, it runs when that pass ends.
  //
  // Changing the game state, the whole route: the manager's adapter
  // (GameStateAdapter) forwards to its GameStateFacade, which has the
  // GameStateFactory make the state object of the new state; that object's
  // ChangeGameState calls GameStateController::InvokeOnGameStateChange, which
  // stores previous and current state in the controller's asset and raises
  // OnGameStateChange with the new state and then that state's own event
  // (scene-bound listeners first). A change a listener asks for meanwhile is
  // held here until that pass ends. Readers elsewhere ask GameStateQuery or
  // the manager.
  void ChangeState(GameStates newGameState);
  // The level manager's scene reset: the way out of LEVEL_COMPLETE, which no
  // view switch leaves (the stage-complete panel's next level resets to the
  // family view); from any other state an ordinary ChangeState.
  void ChangeStateForLevelReset(GameStates newGameState);
  // A notification pass is running (changes asked for now are held).
  bool IsNotifying() const { return notifying_; }
  GameStates GetCurrentGameState() const { return adapter_.GetCurrentGameState(); }
  bool CheckGameState(GameStates state) const { return adapter_.CheckGameState(state); }
  // The controller's previous state.
  GameStates GetPreviousGameState() const { return adapter_.GetPreviousGameState(); }

  // The first ruler's gender was confirmed: to TREE_VIEW.
  void StartGameAfterGenderSelection() { ChangeState(GameStates::TREE_VIEW); }
  // The cabinet panel's close control: back to PreviousState.
  void OnMinisterClose() { ChangeState(PreviousState); }

  void OnCreate() override;
  // MAIN_MENU at once (no rules, no camera caching); with a saved family,
  // TREE_VIEW one frame later so that objects subscribing in their own start
  // step receive it.
  void OnStart() override;
  void OnDestroy() override;

 private:
  // Notifies through the adapter, then runs the changes asked for meanwhile.
  void Notify(GameStates state);

  GameStateAdapter adapter_;
  bool notifying_ = false;
  std::deque<GameStates> held_;
  static inline eng::ProcessStatic<eng::Ref<GameStateManager>> instance_{};
};
