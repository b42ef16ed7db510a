/*
 * Replaces the remote defaults and zeroes the landing counters; the save graphs, sessionCount and
 * the other statics keep their values.
 */
#include "core/state/GlobalVariables.h"

#include "core/save/GameData.h"
#include "core/state/RemoteConfig.h"

void GlobalVariables::ResetStaticData() {
  // The leading :: is needed because the static member hides the class name.
  RemoteConfig = std::make_shared<::RemoteConfig>();
  for (Static<std::int32_t>* counter :
       {&landCountGo, &landCountRaid, &landCountDice, &landCountSteal, &landCountEmpty, &landCountShield,
        &landCountHappiness, &landCountLowReward, &landCountHighReward, &landCountPopulation}) {
    *counter = 0;
  }
}
