#pragma once
// The village's fireman: a mover of the road network who drives from the
// carriage depot to a burning spot, turns his nozzle to the fire and sprays
// until its ring is full, then drives back and parks (his traffic box off,
// so that he never blocks the depot's carts). He drives at twice the carts'
// speed factor.
#include "engine/core/Ref.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/scene/Transform.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/vehicles/Vehicle.h"

class RandomFire;

class Fireman : public Vehicle {
 public:
  // Below this distance the nozzle keeps the zero direction.
  static constexpr float kMinAimDistance = 0.00001f;

  eng::Ref<eng::ParticleSystem> waterParticleSystem;
  eng::Ref<eng::Transform> _waterBase;
  // The fire being served and its transform; none while at or on the way to
  // the base.
  eng::Ref<::RandomFire> RandomFire;
  eng::Ref<eng::Transform> TargetPoint;

  // Finds the village's carriage depot, his base.
  void OnCreate() override;

  // Drives from the depot's waypoint to the fire's.
  void GoToThatBurning(::RandomFire& fire);
  // Forgets the fire, stops the water and drives from the fire's waypoint
  // back to the depot's.
  void ReturnToBase();
  // Aims the nozzle, sets the jet's reach for the distance, sprays and lets
  // the fire's ring fill.
  void StartExtinguishing();
  void SetWaterBaseRotation();
  // power 0..1: the jet's particles live power x 2.5 + 0.5 seconds.
  void SetWaterParticleProperties(float power);
  // The fire's waypoint while a fire is assigned, else the depot's.
  Waypoint* GetTargetWaypoint() const;

  void OnWaypointReached() override;
  void SetDestination(Waypoint* start) override;
  double GetSpeed() const override { return Speed * 20; }

 private:
  Waypoint* CarriageWaypoint() const;
  eng::Ref<SpawnerBuilding> _carriage;
};
