/*
 * Reports each completed view to the land panel, if one is registered.
 */
#include "services/ads/RewardedButtonIncreaseChance.h"

#include "map/panel/LandCanvasHandler.h"

void RewardedButtonIncreaseChance::OnRewardedCompleted() {
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance())
    panel->OnIncreaseChanceViewCompleted();
}
