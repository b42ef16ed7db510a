/*
 * Connects a view object to the controller's events and disconnects it again. Both directions run
 * through the one list in Bind, so what OnStart adds is what OnDestroy removes. The controller
 * used is remembered in subscribed_, because Instance() may name a different one by the time the
 * object is destroyed.
 */
#include "core/state/GameStateDependency.h"

#include "engine/log/Log.h"

namespace {

// Adds (subscribe) or removes the seventeen method listeners, in the same order.
template <bool Subscribe>
void Bind(GameStateController& c, GameStateDependency* d) {
  using D = GameStateDependency;
  // The method arrives wrapped in an integral_constant, because a plain function argument could
  // not serve as the template argument of AddListener; only its type is used.
  auto one = [d](auto& event, auto method) {
    (void)method;
    using M = decltype(method);
    if constexpr (Subscribe) {
      event.template AddListener<M::value>(d);
    } else {
      event.template RemoveListener<M::value>(d);
    }
  };
  // This callback takes the new state, so its pointer type is deduced separately; the others share
  // the type V.
  one(c.OnGameStateChange,
      std::integral_constant<decltype(&D::OnStateChangeCallback), &D::OnStateChangeCallback>{});
  using V = void (D::*)();
  // These point to virtual methods, so a call through them reaches the subclass's override.
  one(c.OnGameStateChangeMainMenu, std::integral_constant<V, &D::OnStateChangeMainMenuCallback>{});
  // The event named Playing belongs to TREE_VIEW, hence the tree view callback.
  one(c.OnGameStateChangePlaying, std::integral_constant<V, &D::OnStateChangeTreeViewCallback>{});
  one(c.OnGameStateChangeLevelComplete, std::integral_constant<V, &D::OnStateChangeLevelCompleteCallback>{});
  one(c.OnGameStateChangeLevelFail, std::integral_constant<V, &D::OnStateChangeLevelFailCallback>{});
  one(c.OnGameStateChangeFinalMomentum, std::integral_constant<V, &D::OnStateChangeFinalMomentumCallback>{});
  one(c.OnGameStateChangePause, std::integral_constant<V, &D::OnStateChangePauseCallback>{});
  one(c.OnGameStateChangeSettings, std::integral_constant<V, &D::OnStateChangeSettingsCallback>{});
  one(c.OnGameStateChangeTutorial, std::integral_constant<V, &D::OnStateChangeTutorial>{});
  one(c.OnGameStateChangeSceneIntro, std::integral_constant<V, &D::OnStateChangeSceneIntro>{});
  one(c.OnGameStateChangeSceneEnding, std::integral_constant<V, &D::OnStateChangeSceneEnding>{});
  one(c.OnGameStateChangeShoping, std::integral_constant<V, &D::OnStateChangeShoping>{});
  one(c.OnGameStateChangeUIShowing, std::integral_constant<V, &D::OnStateChangeUIShowing>{});
  one(c.OnGameStateChangeMapView, std::integral_constant<V, &D::OnStateChangeMapView>{});
  one(c.OnGameStateChangeAdministrativeView,
      std::integral_constant<V, &D::OnStateChangeAdministrativeView>{});
  one(c.OnGameStateChangeTycoon, std::integral_constant<V, &D::OnStateChangeTycoon>{});
  one(c.OnGameStateChangeRollDice, std::integral_constant<V, &D::OnStateChangeRollDice>{});
}

}  // namespace

void GameStateDependency::OnStart() {
  // The lookup happens once, in this step: the controller's creation step must have run before, or
  // the object stays unsubscribed.
  GameStateController* controller = GameStateController::Instance();
  if (!controller) {
    eng::Log::Warning("GameStateDependency: no game-state controller in the scene; '" + Name() +
                          "' does not follow the game state",
                      this);
    return;
  }
  // Without this check a repeated start step would bind the callbacks again.
  if (subscribed_) return;  // already subscribed
  Bind<true>(*controller, this);
  subscribed_ = eng::Ref<GameStateController>(controller);
}

void GameStateDependency::OnDestroy() {
  // Empty when the start step found no controller or that controller is already gone; there is
  // nothing to remove then.
  if (GameStateController* controller = subscribed_.Get()) Bind<false>(*controller, this);
  subscribed_.Reset();
}
