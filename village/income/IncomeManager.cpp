#include "village/income/IncomeManager.h"

#include "core/save/CharacterResourceData.h"
#include "core/save/LandData.h"
#include "village/income/KingdomFigures.h"

void IncomeManager::OnCreate() {
  Singleton<IncomeManager>::OnCreate();
  if (IsDuplicate()) return;
  IIncomeManager::Register(*this, *this);
}

void IncomeManager::OnDestroy() {
  IIncomeManager::Unregister(this);
  Singleton<IncomeManager>::OnDestroy();
}

int IncomeManager::GetIncomePerSecond() const {
  return KingdomFigures::PerSecond([](const CharacterResourceData& r) { return r.IncomePerSeconds; },
                                   [](const LandData& l) { return l.BaseIncomePerSec; });
}
