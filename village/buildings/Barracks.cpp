/*
 * Derives the cycle length from the building's row and its Speed, and rewards a cycle with one
 * soldier.
 */
#include "village/buildings/Barracks.h"

#include "core/inventory/InventoryController.h"

void Barracks::SetTimer() {
  const auto row = GetBuildingData();
  _baseProductionTime = row ? static_cast<float>(row->earningTimer) : kDefaultProductionTime;
  // Needs the base time set just above.
  SetSpeedWithCycleTimer();
}

void Barracks::SetCycleEarning() {
  if (auto* inventory = Wrenfall::InventoryPlugin::InventoryController::Instance())
    inventory->AddItem(InventoryItemTypes::SOLDIER, 1);
}

void Barracks::SetSpeedWithCycleTimer() {
  // A base of 10 at Speed 2 gives a limit of 5; the check also prevents a division by zero.
  if (Speed > 0) _timeLimit = _baseProductionTime / Speed;
}
