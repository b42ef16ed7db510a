/*
 * Reports each completed view to the land panel, if one is registered.
 */
#include "services/ads/RewardedButtonFreeLandBuy.h"

#include "map/panel/LandCanvasHandler.h"

void RewardedButtonFreeLandBuy::OnRewardedCompleted() {
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance()) panel->OnFreeLandViewCompleted();
}
