/*
 * Drives one round trip, with _currentBuilding telling which leg is under way: the depot means
 * outward, the farm means homeward. SetDestination asks TargetWaypoint for the other end and
 * passes the route to the traffic manager. OnWaypointReached then either turns the wagon round at
 * the farm or ends its life at the depot.
 */
#include "village/vehicles/GoldenWagon.h"

#include "engine/scene/SceneFunctions.h"
#include "engine/tween/Tw.h"
#include "village/buildings/BuildingFinder.h"
#include "village/buildings/ISpawnable.h"
#include "village/buildings/UpgradeableBuilding.h"
#include "village/roads/TrafficManager.h"

namespace {

// A null building, or one that is no spawner, gives a null waypoint, because dynamic_cast passes
// null through.
Waypoint* WaypointOf(UpgradeableBuilding* building) {
  const auto* spawner = dynamic_cast<const ISpawnable*>(building);
  return spawner ? dynamic_cast<Waypoint*>(spawner->GetWaypoint()) : nullptr;
}

}  // namespace

void GoldenWagon::AssignBuilding() {
  const BuildingFinder* finder = BuildingFinder::RegisteredInstance();
  _building = finder ? finder->GetRecord(BuildingType::Carriage).Building.Get() : nullptr;
  _farm = finder ? finder->GetRecord(BuildingType::Farm).Building.Get() : nullptr;
  _currentBuilding = _building;
}

void GoldenWagon::OnStart() {
  BuildingVehicle::OnStart();
  SetScale({kSmall, kSmall, kSmall}, 0);
  // Queued directly, without JoinSpawnQueue, so the collider is left as it is.
  if (UpgradeableBuilding* depot = _building.Get()) depot->SpawnQueue.emplace_back(this);
}

void GoldenWagon::SetScale(eng::Vec3 finalScale, float duration) {
  if (duration <= 0) {
    GetTransform().SetLocalScale(finalScale);
    return;
  }
  eng::tw::Scale(GetTransform(), finalScale, duration).SetEase(eng::Ease::Linear);
}

// Not a plain query: on the outward leg it also starts the growth, so call it once for each
// departure.
Waypoint* GoldenWagon::TargetWaypoint() {
  if (_currentBuilding.Get() && _currentBuilding.Get() == _building.Get()) {
    SetScale({kLarge, kLarge, kLarge}, kScaleSeconds);
    return WaypointOf(_farm.Get());
  }
  return WaypointOf(_building.Get());
}

void GoldenWagon::SetDestination(Waypoint* start) {
  Waypoint* target = TargetWaypoint();
  if (TrafficManager* traffic = TrafficManager::GetInstance())
    traffic->StartVehicleMovement(start, target, this);
}

void GoldenWagon::OnWaypointReached() {
  const bool homeward = _currentBuilding.Get() && _currentBuilding.Get() == _farm.Get();
  // On a homeward path of 10 points the shrinking starts at index 8, and arrival is index 10.
  if (homeward && static_cast<int>(path.size()) == currentIndex + 2)
    SetScale({kSmall, kSmall, kSmall}, kScaleSeconds);
  if (currentIndex != static_cast<int>(path.size())) return;
  if (!homeward) {
    // Must be set before SetDestination, since TargetWaypoint reads it; otherwise the farm would
    // be chosen again.
    _currentBuilding = _farm;
    SetDestination(currentWaypoint.Get());
    return;
  }
  _currentBuilding = _building;
  // Raised while the wagon still exists, so listeners can let go of it before it is destroyed.
  OnOfferEnded.Raise();
  eng::Destroy(Owner());
}
