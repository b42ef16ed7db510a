#pragma once
// The kingdom's population growth per second, coloured like the income
// label. Follows the population tick's list and source events; nothing is
// shown while the game has no population tick.
#include "core/neighbours/IPopulationManager.h"
#include "presentation/labels/ResourcePerSecTextHandler.h"

class PopulationPerSecTextHandler : public ResourcePerSecTextHandler {
 public:
  // The population tick taken in the start step.
  IPopulationManager* _populationManager = nullptr;

  void OnCreate() override;
  void OnStart() override;
  void SetText() override;
};
