/*
 * Passes each order handler its own part of the game data; with no game data, neither handler is
 * asked to load.
 */
#include "village/orders/OrderSaveLoad.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"

void OrderSaveLoad::OnStart() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game) return;
  if (OrderHandler* stone = StoneOrderHandler.Get()) stone->LoadSelectedSavedData(game->StoneOrder);
  if (OrderHandler* food = FoodOrderHandler.Get()) food->LoadSelectedSavedData(game->FoodOrder);
}
