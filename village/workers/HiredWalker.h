#pragma once
// A walker that a building hires into its spawn queue and sends on legs of
// its own (the miners and the wood cutters): at its start it reads its
// Earning, Speed and Capacity rows at its layer's level from its own
// building, then queues there. Each leg runs on the road from a start point
// to the target of the walker's current state.
#include <memory>

#include "core/data/ContainerUpgradeData.h"
#include "engine/core/Ref.h"
#include "village/vehicles/BuildingVehicle.h"
#include "village/workers/IQueueableWorker.h"

class HiredWalker : public BuildingVehicle, public IQueueableWorker {
 public:
  int LayerID;
  eng::Ref<UpgradeableBuilding> Building;
  std::shared_ptr<ContainerUpgradeData> EarningUpgrade, SpeedUpgrade, CapacityUpgrade;

  // Sets itself up and queues at its building.
  void OnStart() override;
  // Drives from `start` to the current state's target (none: stays).
  void SetDestination(Waypoint* start) override;
  void SetEarning(UpgradeableBuilding* building) override;
  void SetCargoCapacity(UpgradeableBuilding* building);
  double GetEarning() const override { return Earning; }
  double GetSpeed() const override { return Speed * 10; }
  double GetCargoCapacity() const override { return Capacity; }

  eng::Component& GetThisGamobject() override { return *this; }
  double GetSpeedFromBase() const override { return GetSpeed(); }
  // The traffic's go and the queue's move share this step.
  void OnContinue() override { Vehicle::OnContinue(); }

  void AssignDataContainers();
  // Finds the buildings it works for and sets Building.
  virtual void SetBuildingReferences() = 0;
  // The target of the current state's leg; none while it is unset.
  virtual Waypoint* GetTargetWaypoint() const = 0;

 protected:
  HiredWalker(const char* rowId, int layer) : LayerID(layer), rowId_(rowId) {}
  // Queues at the building that hired it.
  virtual void JoinHomeQueue() = 0;

 private:
  const char* rowId_;
};
