/*
 * Picks a fire at random, remembers it in CurrentRandomFire and later sends the fireman to that
 * one. RandomBurnOneFromList therefore has to come before GoFireman, which only warns when there
 * is no burning fire.
 */
#include "village/ambient/RandomFireManager.h"

#include "engine/log/Log.h"

void RandomFireManager::RandomBurnOneFromList() {
  if (_randomFireList.empty()) {
    eng::Log::Warning("RandomFireManager: The fire list is empty. Cannot start a fire.", this);
    return;
  }
  // The size itself is the upper bound and the draw must exclude it: three fires give index 0, 1
  // or 2.
  CurrentRandomFire =
      _randomFireList[static_cast<std::size_t>(Draws.Range(0, static_cast<int>(_randomFireList.size())))];
  if (RandomFire* fire = CurrentRandomFire.Get()) fire->FireStart();
}

void RandomFireManager::GoFireman() {
  RandomFire* fire = CurrentRandomFire.Get();
  // FireEnd does not clear CurrentRandomFire, so a fire already put out is still found here and
  // only IsBurning tells it apart.
  if (!fire || !fire->IsBurning) {
    eng::Log::Warning("RandomFireManager: No active fire to send the fireman to.", this);
    return;
  }
  Fireman* fireman = _fireman.Get();
  if (!fireman) {
    eng::Log::Error("RandomFireManager: No Fireman is assigned.", this);
    return;
  }
  fireman->GoToThatBurning(*fire);
}
