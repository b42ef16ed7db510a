/*
 * Sets up a hired walker and drives its legs. Start-up runs from rows and building to values and
 * only then to the home queue, so the walker is queued with its values read; later legs take their
 * target from the subclass.
 */
#include "village/workers/HiredWalker.h"

#include "village/buildings/UpgradeableBuilding.h"
#include "village/roads/TrafficManager.h"

void HiredWalker::OnStart() {
  Vehicle::OnStart();
  AssignDataContainers();
  SetBuildingReferences();
  // These three reads need both the rows and Building, so they follow the two calls above.
  SetEarning(Building.Get());
  SetSpeed(Building.Get());
  SetCargoCapacity(Building.Get());
  JoinHomeQueue();
}

void HiredWalker::AssignDataContainers() {
  AssignUpgradeRows(rowId_, EarningUpgrade, SpeedUpgrade, CapacityUpgrade);
}

void HiredWalker::SetEarning(UpgradeableBuilding* building) {
  ReadVehicleValue(Building.Get(), building, EarningUpgrade, LayerID, "Earning", Earning);
}

void HiredWalker::SetCargoCapacity(UpgradeableBuilding* building) {
  ReadVehicleValue(Building.Get(), building, CapacityUpgrade, LayerID, "Capacity", Capacity);
}

void HiredWalker::SetDestination(Waypoint* start) {
  Waypoint* target = GetTargetWaypoint();
  if (!target) return;
  if (TrafficManager* traffic = TrafficManager::GetInstance())
    traffic->StartVehicleMovement(start, target, this);
}
