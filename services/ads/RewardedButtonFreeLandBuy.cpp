#include "services/ads/RewardedButtonFreeLandBuy.h"

#include "map/panel/LandCanvasHandler.h"

void RewardedButtonFreeLandBuy::OnViewCompleted() {
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance()) panel->OnFreeLandViewCompleted();
}
