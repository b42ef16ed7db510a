#pragma once
// Which view the game is in, as the save records need to know it to count a
// decision card (GameData.IncreaseActionCount). Stand-in seam until the
// game-state machine (GameStateManager) exists: that machine installs its
// GetCurrentGameState as the source, mapping MAP_VIEW, TYCOON and TREE_VIEW
// to the three views and every other state to Other. Without a source the
// view is Other.
#include <functional>

class GameStateQuery {
 public:
  enum class View { Other, Map, Tycoon, Tree };
  static View CurrentView();
  // Replaces the source until the next process reset.
  static void SetSource(std::function<View()> source);
};
