/*
 * Keeps one source's population and pays it into the inventory when the manager ticks. Enabling
 * signs it up with the registered manager and disabling signs it off. A new value is stored before
 * OnPopulationChange goes out, so listeners read the new figure.
 */
#include "village/income/PopulationGenerator.h"

#include <cstdint>

#include "core/data/DataManager.h"
#include "core/inventory/InventoryController.h"
#include "engine/core/CompatMath.h"
#include "village/income/PopulationManager.h"

void PopulationGenerator::SetPopulation(int value) {
  // With an addition of 5, a value of 10 is stored as 15, so callers pass the figure without the
  // addition: handing Population() back in would count the 5 twice.
  _population =
      eng::CompatMath::ToInt(static_cast<double>(static_cast<std::int64_t>(value) + ministerAddition_));
  IPopulationManager::OnPopulationChange->Raise();
}

void PopulationGenerator::LoadPopulation(int value) {
  _population = value;
  IPopulationManager::OnPopulationChange->Raise();
}

void PopulationGenerator::ProducePopulation() {
  auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance();
  if (!inventory) return;
  const float paid = PopulationManager::PopulationMultiplier() * static_cast<float>(Population());
  inventory->AddItem(InventoryItemTypes::POPULATION, eng::CompatMath::RoundToInt(paid));
}

void PopulationGenerator::OnEnable() {
  _populationManager = PopulationManager::RegisteredInstance();
  if (_populationManager) _populationManager->AddToPopulationList(*this);
}

void PopulationGenerator::OnDisable() {
  if (PopulationManager* manager = Manager()) manager->RemoveFromPopulationList(*this);
}

PopulationManager* PopulationGenerator::Manager() const {
  // The manager it registered with, while it is still the scene's.
  return _populationManager && _populationManager == PopulationManager::RegisteredInstance()
             ? _populationManager
             : nullptr;
}
