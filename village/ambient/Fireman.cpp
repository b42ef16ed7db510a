/*
 * Drives a vehicle between the depot and a fire, with the RandomFire reference as the only state
 * that tells the two trips apart. GoToThatBurning sets it and ReturnToBase clears it;
 * GetTargetWaypoint picks the destination from it, and OnWaypointReached uses it at the end of the
 * path to choose between spraying and parking.
 */
#include "village/ambient/Fireman.h"

#include <algorithm>

#include "core/neighbours/IBuildingFinder.h"
#include "village/ambient/RandomFire.h"
#include "village/roads/TrafficManager.h"

void Fireman::OnCreate() {
  IBuildingFinder* finder = IBuildingFinder::Current();
  _carriage =
      finder ? dynamic_cast<SpawnerBuilding*>(finder->GetBuildingByType(BuildingType::Carriage)) : nullptr;
}

Waypoint* Fireman::CarriageWaypoint() const {
  const SpawnerBuilding* carriage = _carriage.Get();
  return carriage ? dynamic_cast<Waypoint*>(carriage->GetWaypoint()) : nullptr;
}

Waypoint* Fireman::GetTargetWaypoint() const {
  // The member RandomFire hides the class of the same name in this scope, so the type needs the
  // leading colons.
  if (const ::RandomFire* fire = RandomFire.Get()) return fire->GetWayPoint();
  return CarriageWaypoint();
}

void Fireman::SetDestination(Waypoint* start) {
  if (TrafficManager* traffic = TrafficManager::GetInstance())
    traffic->StartVehicleMovement(start, GetTargetWaypoint(), this);
}

void Fireman::GoToThatBurning(::RandomFire& fire) {
  // The fire must be assigned before SetDestination, which would otherwise take the depot as the
  // target.
  RandomFire = &fire;
  TargetPoint = &fire.GetTransform();
  SetDestination(CarriageWaypoint());
}

void Fireman::ReturnToBase() {
  const ::RandomFire* fire = RandomFire.Get();
  // The start is read before the fire is cleared, since the waypoint is reached only through the
  // fire; clearing it then turns the target into the depot.
  Waypoint* start = fire ? fire->GetWayPoint() : nullptr;
  RandomFire = nullptr;
  TargetPoint = nullptr;
  if (eng::ParticleSystem* water = waterParticleSystem.Get()) water->Stop();
  SetDestination(start);
}

void Fireman::OnWaypointReached() {
  Vehicle::OnWaypointReached();
  // Waypoints along the way end here; only a finished path goes on.
  if (currentIndex < static_cast<int>(path.size())) return;
  if (RandomFire.Get()) {
    StartExtinguishing();
  } else {
    // Back at the depot he parks out of the traffic's way, as a mover waiting
    // at its building does: the depot's carts leave through this waypoint.
    EnableCollider(false);
  }
}

void Fireman::StartExtinguishing() {
  const eng::Transform* target = TargetPoint.Get();
  if (!target) return;
  SetWaterBaseRotation();
  const eng::Transform* nozzle = _waterBase.Get();
  const eng::Vec3 from = nozzle ? nozzle->Position() : GetTransform().Position();
  // Up to 5 units away the power is 0, at 7.5 it is 0.5 and from 10 on it is 1, which gives the
  // particles 0.5, 1.75 and 3 seconds to live.
  const float power = std::clamp((eng::Vec3::Distance(from, target->Position()) - 5) / 5, 0.0f, 1.0f);
  SetWaterParticleProperties(power);
  if (eng::ParticleSystem* water = waterParticleSystem.Get()) water->Play();
  if (::RandomFire* fire = RandomFire.Get()) fire->StartFireExtinguish(*this);
}

void Fireman::SetWaterBaseRotation() {
  eng::Transform* nozzle = _waterBase.Get();
  const eng::Transform* target = TargetPoint.Get();
  if (!nozzle || !target) return;
  const eng::Vec3 toTarget = target->Position() - nozzle->Position();
  const float distance = toTarget.Magnitude();
  nozzle->SetRotation(
      eng::Quat::LookRotation(distance < kMinAimDistance ? eng::Vec3::Zero() : toTarget / distance));
}

void Fireman::SetWaterParticleProperties(float power) {
  if (eng::ParticleSystem* water = waterParticleSystem.Get()) water->startLifetime = power * 2.5f + 0.5f;
}
