#pragma once
// Which view the game is in, as the save records need to know it to count a
// decision card (GameData.IncreaseActionCount): the game-state machine's
// current state (GameStateManager), MAP_VIEW, TYCOON and TREE_VIEW mapping to
// the three views and every other state, or no machine at all, to Other.
// Tests may install a source of their own instead.
#include <functional>

class GameStateQuery {
 public:
  enum class View { Other, Map, Tycoon, Tree };
  static View CurrentView();
  // Replaces the game-state machine as the source until the next process
  // reset; an empty function goes back to the machine.
  static void SetSource(std::function<View()> source);
};
