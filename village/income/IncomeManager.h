#pragma once
// The kingdom's income per second, from the saved game: the living family
// members' income per second and the base income of the lands the player
// owns. The one-second tick that pays it comes with the village's economy.
#include "core/neighbours/IIncomeManager.h"
#include "core/singleton/Singleton.h"

class IncomeManager : public Singleton<IncomeManager>, public IIncomeManager {
 public:
  // Registers as the kingdom's income tick.
  void OnCreate() override;
  void OnDestroy() override;

  int GetIncomePerSecond() const override;
  // What the buildings' earnings are multiplied by; 1 until income boosts exist.
  float GetIncomeBoost() const override { return 1; }
};
