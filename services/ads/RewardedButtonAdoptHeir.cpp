/*
 * Hands a completed view to the adoption manager; without one nothing happens.
 */
#include "services/ads/RewardedButtonAdoptHeir.h"

#include "court/adopt/AdoptHeirManager.h"

void RewardedButtonAdoptHeir::OnViewCompleted() {
  if (AdoptHeirManager* adopt = AdoptHeirManager::RegisteredInstance()) adopt->OnRewardClaimed();
}
