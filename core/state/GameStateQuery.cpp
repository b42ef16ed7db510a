/*
 * Translates the game state into a view on each call and caches nothing, so an answer reflects the
 * state at that moment. An installed source takes precedence and the manager is then not asked at
 * all.
 */
#include "core/state/GameStateQuery.h"

#include "core/state/GameStateManager.h"
#include "engine/core/ProcessStatic.h"

namespace {
struct Holder {
  static inline eng::ProcessStatic<std::function<GameStateQuery::View()>> source{};
};
}  // namespace

GameStateQuery::View GameStateQuery::CurrentView() {
  // An empty std::function tests false, which is how clearing the source leads back to the
  // manager.
  if (const auto& source = Holder::source.Get()) return source();
  const GameStateManager* manager = GameStateManager::Instance();
  if (manager == nullptr) return View::Other;
  switch (manager->GetCurrentGameState()) {
    case GameStates::MAP_VIEW:
      return View::Map;
    case GameStates::TYCOON:
      return View::Tycoon;
    case GameStates::TREE_VIEW:
      return View::Tree;
    default:
      return View::Other;
  }
}

void GameStateQuery::SetSource(std::function<View()> source) {
  Holder::source = std::move(source);
}
