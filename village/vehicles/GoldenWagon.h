#pragma once
// The golden wagon: made by its spawner beside the carriage depot at a
// quarter of its size, it waits in the depot's queue, grows to 1.3 over 5 s
// as it sets out for the farm, drives back to the depot, shrinks to a quarter
// over its last two route points and is gone on arrival, its offer ended.
// Its watch-an-advertisement button rides on it.
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/math/Vec3.h"
#include "village/vehicles/BuildingVehicle.h"

class UpgradeableBuilding;

class GoldenWagon : public BuildingVehicle {
 public:
  static constexpr float kSmall = 0.25f;
  static constexpr float kLarge = 1.3f;
  static constexpr float kScaleSeconds = 5;

  eng::Ref<UpgradeableBuilding> _building, _farm, _currentBuilding;
  // Raised when the wagon comes home, just before it goes: its offer ends.
  eng::Event<> OnOfferEnded;

  void OnCreate() override { AssignBuilding(); }
  void OnStart() override;
  void OnWaypointReached() override;
  void SetDestination(Waypoint* start) override;
  using BuildingVehicle::SetDestination;

  void AssignBuilding();
  void SetScale(eng::Vec3 finalScale, float duration);
  Waypoint* TargetWaypoint();
};
