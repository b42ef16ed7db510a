/*
 * Holds a fixed table of scene seams that still wait for their filler and hands it out as a
 * read-only view. Rows are grouped by the folder that will supply the filler. They are plain text
 * with no link to the named types, so a renamed seam or type still compiles and its row must be
 * changed by hand.
 */
#include "app/scenes/PendingSceneHooks.h"

namespace app {

std::span<const PendingSceneHook> PendingSceneHooks() {
  // Static storage keeps the rows alive after the function returns, which the returned span relies
  // on. A filler can appear twice: LandsEconomyContainer stands for both the land and the loot
  // economy seams, so only the seam name identifies a row.
  static constexpr PendingSceneHook kPending[] = {
      // The world map and its lands.
      {"DataManager.updateLandEconomy", "map", "LandsEconomyContainer"},
      {"DataManager.updateLootEconomy", "map", "LandsEconomyContainer"},
      {"ILandColorController", "map", "LandColorController"},
      {"IRelationDropMenu", "map", "RelationDropMenu"},
      // The village.
      {"IBuildingManager", "village", "BuildingManager"},
      // The dice board, loot actions and slot machine.
      {"DataManager.diceEconomy", "board", "DiceRollEconomySO"},
      {"IDiceController", "board", "DiceController"},
      {"IDiceRollCounter", "board", "DiceRollCounter"},
      {"IOutOfDiceUIController", "board", "OutOfDiceUIController"},
      {"ISlotManager", "board", "SlotManager"},
      {"ISpinTransactionManager", "board", "SpinTransactionManager"},
      {"IRaidManager", "board", "RaidManager"},
      // Missions and tutorials.
      {"IDiceTutorialManager", "progression", "DiceTutorialManager"},
      {"IMapTutorialManager", "progression", "MapTutorialManager"},
      {"IMissionActionManager", "progression", "MissionActionManager"},
      {"IMissionManager", "progression", "MissionManager"},
      {"IResourceTutorialManager", "progression", "ResourceTutorialManager"},
      {"IStateTutorialManager", "progression", "StateTutorialManager"},
      {"ITycoonSubStepHolder", "progression", "TycoonSubStepHolder"},
      {"ITycoonTutorialManager", "progression", "TycoonTutorialManager"},
      // Monetization and analytics.
      {"IBannerAdManager", "services", "BannerAdManager"},
      {"IIAPManager", "services", "IAPManager"},
      {"ILumenParametersUpdater", "services", "LumenParametersUpdater"},
      {"IRemoveRubbleManager", "services", "RemoveRubbleManager"},
      {"ISkipItManager", "services", "SkipItManager"},
      {"IVipCustomerManager", "services", "VipCustomerManager"},
      // Developer tools and the dormant templates.
      {"ICameraSettings", "devtools", "CameraSettings"},
      {"LevelManager.SetLevelData", "devtools", "LevelGenerator"},
  };
  // The span takes its length, 28 rows here, from the array type, so adding or removing a row
  // leaves no count to update.
  return kPending;
}

}  // namespace app
