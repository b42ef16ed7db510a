#pragma once
// The kingdom's population growth per second, from the saved game: the
// living family members' population per second and the base population of
// the lands the player owns. The tick that adds it comes with the village's economy.
#include "core/neighbours/IPopulationManager.h"
#include "core/singleton/Singleton.h"

class PopulationManager : public Singleton<PopulationManager>, public IPopulationManager {
 public:
  // Registers as the kingdom's population tick.
  void OnCreate() override;
  void OnDestroy() override;

  int GetPopulationPerSecond() const override;
  int DiceUnlockPopulation() const override { return diceUnlockPopulation; }

  // The population at which the dice board is announced as unlocking.
  int diceUnlockPopulation = 100000;
};
