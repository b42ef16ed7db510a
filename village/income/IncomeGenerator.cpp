/*
 * Holds one source's income figure and keeps its place in the manager's list in step with being
 * enabled. Both ways of setting the figure announce the change, but only SetIncome adds the
 * minister's addition.
 */
#include "village/income/IncomeGenerator.h"

#include <cstdint>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "engine/core/CompatMath.h"
#include "village/income/IncomeManager.h"

void IncomeGenerator::SetIncome(int value) {
  // Pass the value without the addition: with an addition of 10, 50 stores 60, and passing that 60
  // back would store 70. The sum is 64-bit so that it cannot overflow before the conversion.
  _income = eng::CompatMath::ToInt(static_cast<double>(static_cast<std::int64_t>(value) + ministerAddition_));
  IIncomeManager::OnIncomeChange->Raise();
}

void IncomeGenerator::LoadIncome(int value) {
  _income = value;
  IIncomeManager::OnIncomeChange->Raise();
}

void IncomeGenerator::ProduceIncome() {
  auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance();
  if (!inventory) return;
  const float paid = IncomeManager::IncomeMultiplier() * static_cast<float>(Income());
  // An income of 5 at multiplier 0.5 is 2.5 and pays 2.
  inventory->AddItem(InventoryItemTypes::INCOME, eng::CompatMath::RoundToInt(paid));
}

void IncomeGenerator::OnEnable() {
  _incomeManager = IncomeManager::RegisteredInstance();
  if (_incomeManager) _incomeManager->AddToIncomeList(*this);
}

void IncomeGenerator::OnDisable() {
  if (IncomeManager* manager = Manager()) manager->RemoveFromIncomeList(*this);
}

IncomeManager* IncomeGenerator::Manager() const {
  // The manager it registered with, while it is still the scene's.
  return _incomeManager && _incomeManager == IncomeManager::RegisteredInstance() ? _incomeManager : nullptr;
}
