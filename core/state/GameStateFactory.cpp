#include "core/state/GameStateFactory.h"

#include <array>

#include "core/state/GameState.h"
#include "core/state/GameStateController.h"

void GameState::ChangeGameState() {
  GameStateController::InvokeOnGameStateChange(MyState());
}

namespace {

using Maker = std::unique_ptr<GameState> (*)();

template <class S>
std::unique_ptr<GameState> Make() {
  return std::make_unique<S>();
}

// Every state class of the game; the registry below files each one under the
// state it stands for.
constexpr std::array<Maker, GameStateFactory::kStateCount> kClasses{
    &Make<GameStateMainMenu>,    &Make<GameStatePause>,
    &Make<GameStateSettings>,    &Make<GameStateLevelComplete>,
    &Make<GameStateLevelFail>,   &Make<GameStateFinalMomentum>,
    &Make<GameStateTutorial>,    &Make<GameStateSceneIntro>,
    &Make<GameStateSceneEnding>, &Make<GameStateUIShowing>,
    &Make<GameStateShoping>,     &Make<GameStateMapView>,
    &Make<GameStatePlaying>,     &Make<GameStateAdministrativeView>,
    &Make<GameStateTycoon>,      &Make<GameStateRollDice>,
};

// Class by state, built on first use from one instance of each class. It
// never changes, so it is kept for the process.
const std::array<Maker, GameStateFactory::kStateCount>& Registry() {
  static const auto registry = [] {
    std::array<Maker, GameStateFactory::kStateCount> byState{};
    for (Maker make : kClasses) {
      const auto index = static_cast<std::size_t>(make()->MyState());
      if (index < byState.size()) byState[index] = make;
    }
    return byState;
  }();
  return registry;
}

constexpr std::array<const char*, GameStateFactory::kStateCount> kNames{
    "MAIN_MENU",      "PAUSE",    "SETTINGS",    "LEVEL_COMPLETE",      "LEVEL_FAIL",
    "FINAL_MOMENTUM", "TUTORIAL", "SCENE_INTRO", "SCENE_ENDING",        "UI_SHOWING",
    "SHOPING",        "MAP_VIEW", "TREE_VIEW",   "ADMINISTRATIVE_VIEW", "TYCOON",
    "ROLL_DICE",
};

}  // namespace

std::unique_ptr<GameState> GameStateFactory::GetGameState(GameStates state) {
  const auto index = static_cast<std::size_t>(state);
  const auto& registry = Registry();
  if (index >= registry.size() || !registry[index]) return nullptr;
  return registry[index]();
}

const char* GameStateFactory::Name(GameStates state) {
  const auto index = static_cast<std::size_t>(state);
  return index < kNames.size() ? kNames[index] : "?";
}
