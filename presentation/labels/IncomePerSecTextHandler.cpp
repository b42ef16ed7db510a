#include "presentation/labels/IncomePerSecTextHandler.h"

void IncomePerSecTextHandler::OnCreate() {
  ResourcePerSecTextHandler::OnCreate();
  Refresh().Follow(*IIncomeManager::OnIncomeChange);
  Refresh().Follow(*IIncomeManager::OnIncomeListChanged);
}

void IncomePerSecTextHandler::OnStart() {
  _incomeManager = IIncomeManager::Current();
  SetText();
  StartRefreshing();
}

void IncomePerSecTextHandler::SetText() {
  eng::TextLabel* label = Text.Get();
  // The manager taken at start, while it is still the game's one.
  if (!label || !_incomeManager || IIncomeManager::Current() != _incomeManager) return;
  ShowRate(*label, "$", _incomeManager->GetIncomePerSecond());
}
