#pragma once
// The base of every village mover (carts, wagons, workers, the fireman). A
// mover never plans its route: it names where it starts and the traffic
// manager hands it the route through SetPath. Each frame it drives straight
// toward the route's next point, turning toward it, at a speed scaled by the
// village time speed; a forward ray stops it behind traffic (colliders tagged
// "Traffic", other movers and the stone yard's closed gates) and two movers
// that see each other release each other, so they never block for good.
//
// The stop and go events (OnStoppedAction, OnContinueAction) carry the
// animations and the pauses. While the player watches the first hand cart
// every mover drives at 35 units a second in the village view, stands still
// elsewhere and turns at rate 5.
#include <optional>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/scene/Component.h"
#include "engine/scene/Transform.h"
#include "presentation/labels/TycoonTextHandler.h"
#include "village/roads/AStarPathfinder.h"
#include "village/roads/Waypoint.h"
#include "village/vehicles/IPauseable.h"

class UpgradeableBuilding;

class Vehicle : public eng::Component, public IPauseable {
 public:
  static constexpr const char* kTrafficTag = "Traffic";
  static constexpr const char* kBoostColor = "#BF36F3";
  // Within this distance a route point counts as reached.
  static constexpr float kReachedDistance = 0.1f;
  static constexpr float kWatchSpeed = 35;
  static constexpr float kWatchRotationSpeed = 5;

  double Speed = 1;
  float RotationSpeed = 40;
  double Earning = 1;
  double Capacity = 1;
  // Length of the forward traffic ray.
  float stopDistance = 3;
  // The load model shown on the mover; optional.
  eng::Ref<eng::Transform> _bags;
  // The current route: a copy of the one handed over.
  std::vector<eng::Ref<Waypoint>> path;
  // Index in path of the point being approached; the route's length once the
  // route is finished.
  int currentIndex = 0;
  // The point being approached, set on every movement step.
  eng::Ref<Waypoint> currentWaypoint;
  // The last point of the current route; none for an empty route.
  eng::Ref<Waypoint> finalWaypoint;
  // True while the traffic ray sees traffic.
  bool isStopped = false;
  // While set the mover neither moves nor checks traffic.
  bool ForceStop = false;
  // Made at the start step.
  std::optional<TycoonTextHandler> tycoonTextHandler;
  std::optional<TycoonTextHandler> tycoonAdditionTextHandler;
  // The mover last seen ahead or last touched; none once the way is clear.
  eng::Ref<Vehicle> HitVehicle;
  eng::Event<> OnStoppedAction;
  eng::Event<> OnContinueAction;

  bool CanIPause() override { return false; }
  // Makes the two text handlers and switches the collider off until a route
  // is handed over.
  void OnStart() override;
  // Unless force-stopped: one movement step and a turn while route points
  // remain and the way is clear, then the traffic check.
  void OnUpdate() override;
  virtual void MoveToNextWaypoint();
  virtual void EnableCollider(bool enabled);
  virtual void OnStopped();
  virtual void OnContinue();
  // After each point of the route; a family tells the route's end by
  // currentIndex reaching the route's length.
  virtual void OnWaypointReached() {}
  virtual void OnPathAssigned() {}
  // Plans the leg of the current state from start.
  virtual void SetDestination(Waypoint* /*start*/) {}
  // Refresh Earning or Speed after an upgrade of the mover's own building.
  virtual void SetEarning(UpgradeableBuilding* /*building*/) {}
  virtual void SetSpeed(UpgradeableBuilding* /*building*/) {}
  virtual double GetEarning() const { return Earning; }
  // Units per second.
  virtual double GetSpeed() const { return Speed; }
  virtual float GetRotationSpeed() const { return RotationSpeed; }
  virtual double GetCargoCapacity() const { return Capacity; }

  // Takes a copy of the route and starts it from its first point (its start
  // waypoint, so the mover first drives to where the route begins); switches
  // the collider on.
  void SetPath(const Route& route);
  void SetTempCargoCapacity(double capacity) { Capacity = capacity; }
  void SetForceStop(bool stop) { ForceStop = stop; }
  void SetBagsActiveSelf(bool active);
  void LookForward();
  void CheckForTraffic();
  void ResolveDeadlock();
  double GetSpeedForCurrentState() const;
  float GetRotationSpeedForCurrentState() const;
  // Touching another mover releases the two if they see each other; contact
  // alone never stops a mover.
  void OnContactStay(eng::Collider& other) override;

  // The credited amount rising over the mover, `height` units up its up
  // direction, and once more in the boost colour while the income boost is
  // above 1.
  void ShowEarningText(double amount, float height) const;

 private:
  Waypoint* TargetPoint() const;
};
