#pragma once
// A mover that a building keeps in its spawn queue and releases: the
// building hands it its own road node as the start of the next leg.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "core/data/ContainerUpgradeData.h"
#include "village/buildings/IBuildingMover.h"

#include "village/vehicles/Vehicle.h"

class BuildingVehicle : public Vehicle, public IBuildingMover {
 public:
  using Vehicle::SetDestination;
  const eng::Component* CurrentWaypoint() const override { return currentWaypoint.Get(); }
  void SetDestination(eng::Component& waypoint) override {
    SetDestination(dynamic_cast<Waypoint*>(&waypoint));
  }

 protected:
  // The Earning, Speed and Capacity rows with that id; a missing one is
  // reported and leaves its pointer empty (the mover keeps its value).
  void AssignUpgradeRows(const std::string& id, std::shared_ptr<ContainerUpgradeData>& earning,
                         std::shared_ptr<ContainerUpgradeData>& speed,
                         std::shared_ptr<ContainerUpgradeData>& capacity) const;
  // The mover's value of a statistic: its own building's row at the mover's
  // layer's level under that key. Only when `building` is its own building
  // and the row exists; otherwise `value` stays.
  static void ReadVehicleValue(const UpgradeableBuilding* own, const UpgradeableBuilding* building,
                               const std::shared_ptr<ContainerUpgradeData>& row, int layer,
                               std::string_view key, double& value);
  // Money for the player's first land, truncated, shown over the mover `height` units up.
  void PayAndShow(double amount, float height) const;
  // Puts the mover into the building's spawn queue, unless it is there,
  // standing off the road (its collider off) while it waits.
  void JoinSpawnQueue(UpgradeableBuilding* building);
  // Calls `fn` once after `seconds` of scaled engine time, unless the mover is gone by then.
  void RetryAfter(float seconds, std::function<void()> fn);
};
