/*
 * Ties the per-second label to the population manager: creation registers the events, and the
 * start step takes the manager, writes once and begins refreshing.
 */
#include "presentation/labels/PopulationPerSecTextHandler.h"

void PopulationPerSecTextHandler::OnCreate() {
  ResourcePerSecTextHandler::OnCreate();
  Refresh().Follow(*IPopulationManager::OnPopulationChange);
  Refresh().Follow(*IPopulationManager::OnPopulationListChanged);
}

void PopulationPerSecTextHandler::OnStart() {
  _populationManager = IPopulationManager::Current();
  SetText();
  StartRefreshing();
}

void PopulationPerSecTextHandler::SetText() {
  eng::TextLabel* label = Text.Get();
  // If the manager has been replaced since the start step, the label keeps its last text.
  if (!label || !_populationManager || IPopulationManager::Current() != _populationManager) return;
  ShowRate(*label, "", _populationManager->GetPopulationPerSecond());
}
