#include "services/ads/RewardedButtonIncreaseChance.h"

#include "map/panel/LandCanvasHandler.h"

void RewardedButtonIncreaseChance::OnViewCompleted() {
  if (LandCanvasHandler* panel = LandCanvasHandler::RegisteredInstance())
    panel->OnIncreaseChanceViewCompleted();
}
