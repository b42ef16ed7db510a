#include "village/income/PopulationManager.h"

#include "core/save/CharacterResourceData.h"
#include "core/save/LandData.h"
#include "village/income/KingdomFigures.h"

void PopulationManager::OnCreate() {
  Singleton<PopulationManager>::OnCreate();
  if (IsDuplicate()) return;
  IPopulationManager::Register(*this, *this);
}

void PopulationManager::OnDestroy() {
  IPopulationManager::Unregister(this);
  Singleton<PopulationManager>::OnDestroy();
}

int PopulationManager::GetPopulationPerSecond() const {
  return KingdomFigures::PerSecond([](const CharacterResourceData& r) { return r.PopulationPerSeconds; },
                                   [](const LandData& l) { return l.BasePopulationPerSec; });
}
