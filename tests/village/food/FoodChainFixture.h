/*
 * Gives the food tests a village that starts from edited save data: the unlock flags, the hire
 * count and the tutorial flag are written in the callback handed to Build, and the accessors then
 * look up the objects in the scene. The lookups run anew on each call and dereference the result
 * at once, so the chain has to be built before they are used. Stock and food order come from
 * global instances instead of the scene.
 */
#pragma once
// The game scene's village with its food chain: the town hall, farm,
// cookhouse and food post built, and the farm workers the test hires.
#include <string>
#include <vector>

#include "core/inventory/InventoryController.h"
#include "core/save/TutorialData.h"
#include "engine/scene/SceneFunctions.h"
#include "tests/village/buildings/VillageFixture.h"
#include "village/buildings/Cookhouse.h"
#include "village/food/CropCreator.h"
#include "village/food/CropHandler.h"
#include "village/food/Farm.h"
#include "village/food/FoodPost.h"
#include "village/food/TownHall.h"
#include "village/food/Windmill.h"
#include "village/loading/LoadingHandler.h"
#include "village/orders/OrderSaveLoad.h"
#include "village/workers/CookHouseQueueManager.h"
#include "village/workers/FoodPostQueueManager.h"
#include "village/workers/WindmillQueueManager.h"
#include "village/workers/Worker.h"
#include "village/workers/WorkerAnimationController.h"

namespace village_test {

class FoodChainTest : public VillageTest {
 protected:
  // The chain built (the food post too when `post`), `farmers` farmers hired.
  void BuildChain(int farmers, bool post = true, const std::function<void(GameData&)>& more = {}) {
    Build([&](GameData& game) {
      for (const char* key : {"TownHallTownHallUnlocked", "FarmFarmUnlocked", "CookhouseCookhouseUnlocked"})
        game.SetInt(key, 1);
      // With post false the key is left alone, so the food post keeps the state the save data
      // already gives it.
      if (post) game.SetInt("FoodPostFoodPostUnlocked", 1);
      game.SetInt("TownHall_TownHall_Farmer_Hire", farmers);
      game.Tutorial->TycoonStepsCompleted = true;
      // Runs last, so a test can overwrite the values set above; an empty function is skipped
      // because calling one throws.
      if (more) more(game);
    });
  }
  TownHall& Hall() { return *eng::FindObjectOfType<TownHall>(); }
  ::Farm& TheFarm() { return *eng::FindObjectOfType<::Farm>(); }
  ::Cookhouse& Kitchen() { return *eng::FindObjectOfType<::Cookhouse>(); }
  ::FoodPost& Post() { return *eng::FindObjectOfType<::FoodPost>(); }
  ::Windmill& Mill() { return *eng::FindObjectOfType<::Windmill>(); }
  WindmillQueueManager& MillQueue() { return *eng::FindObjectOfType<WindmillQueueManager>(); }
  CookHouseQueueManager& KitchenQueue() { return *eng::FindObjectOfType<CookHouseQueueManager>(); }
  FoodPostQueueManager& PostQueue() { return *eng::FindObjectOfType<FoodPostQueueManager>(); }
  // Collected from the scene on each call; the scene keeps ownership of the workers.
  std::vector<Worker*> Workers() { return eng::FindObjectsOfType<Worker>(); }
  static Wrenfall::InventoryPlugin::InventoryController& Inventory() {
    return *Wrenfall::InventoryPlugin::InventoryController::Instance();
  }
  static int Food() { return Inventory().GetQuantity(InventoryItemTypes::FOOD); }
  static OrderHandler& FoodOrder() { return *OrderSaveLoad::GetInstance()->GetFoodOrderHandler(); }
  static OrderDeliver& FoodDelivery() { return *FoodOrder().DeliverState; }
};

}  // namespace village_test
