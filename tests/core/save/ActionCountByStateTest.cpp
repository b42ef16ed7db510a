// The decision-card counters follow the game-state machine's current state.
#include <gtest/gtest.h>

#include "core/save/GameData.h"
#include "core/state/GameStateController.h"
#include "core/state/GameStateManager.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SceneObject.h"
#include "engine/testing/TestWorld.h"
#include "tests/core/save/SaveRecordsTestSupport.h"

namespace {

class ActionCountByStateTest : public SaveRecordsTest {};

// Four actions are counted, one in each state. Map, tycoon and tree view each raise their own
// counter as well as the total, while pause raises only the total: 4 in all, but 1 + 1 + 1 in the
// separate counters.
TEST_F(ActionCountByStateTest, MapViewCountsInMapAndPauseOnlyInTheTotal) {
  eng::testing::TestWorld w;
  eng::SceneObject& states = w.NewScene().CreateObject("GameState");
  states.AddComponent<GameStateController>();
  GameStateManager& manager = states.AddComponent<GameStateManager>();
  // The state machine must have started before the first change of state. The record is given no
  // reference to it and looks up the current state by itself at each count.
  w.Frames(1);
  auto game = NewGame();

  manager.ChangeState(GameStates::MAP_VIEW);
  game->IncreaseActionCount();
  EXPECT_EQ(game->MapActionCount, 1);
  manager.ChangeState(GameStates::PAUSE);
  game->IncreaseActionCount();
  manager.ChangeState(GameStates::TYCOON);
  game->IncreaseActionCount();
  manager.ChangeState(GameStates::TREE_VIEW);
  game->IncreaseActionCount();
  EXPECT_EQ(game->ActionCount, 4);
  EXPECT_EQ(game->MapActionCount, 1);
  EXPECT_EQ(game->TycoonActionCount, 1);
  EXPECT_EQ(game->TreeActionCount, 1);
}

}  // namespace
