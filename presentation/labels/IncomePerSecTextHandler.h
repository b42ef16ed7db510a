#pragma once
// The kingdom's income per second: "$" and the figure of the village's
// income tick, red while the kingdom loses money, yellow otherwise. Follows
// the income tick's list and source events; nothing is shown while the game
// has no income tick.
#include "core/neighbours/IIncomeManager.h"
#include "presentation/labels/ResourcePerSecTextHandler.h"

class IncomePerSecTextHandler : public ResourcePerSecTextHandler {
 public:
  // The income tick taken in the start step.
  IIncomeManager* _incomeManager = nullptr;

  void OnCreate() override;
  void OnStart() override;
  void SetText() override;
};
