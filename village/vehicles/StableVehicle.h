#pragma once
// The rubble carts of the carriage depot. Released from the depot's queue, a
// cart drives to a ruined building that still holds rubble (the building
// finder's pick), loads its load when its bar ends, drives to the stone
// yard (waiting while the yard is not yet built), unloads there with the
// yard's first crane and is paid its load x the yard's earning, then drives
// home, where it is paid its full load x its own earning and queues again.
// A cart that finds the rubble gone on arrival picks a new target from
// where it stands. While no building offers rubble the carts are invisible
// and without a collider.
//
// Every cart drives at 10 units a second; its Speed only shortens its bar.
// Its values come from the rows "Carriage_" + its kind's name at the
// depot's level, layer LayerID.
#include <memory>
#include <string>

#include "core/data/ContainerUpgradeData.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/loading/LoadingHandler.h"
#include "village/vehicles/BuildingVehicle.h"
#include "village/vehicles/UpgradeListeners.h"

class UpgradeableBuilding;

enum class StableVehicleState {
  ReachHouse = 0,
  Collect = 1,
  ReachStoneyard = 2,
  DumpStone = 3,
  ReturnBase = 4
};

class StableVehicle : public BuildingVehicle {
 public:
  static constexpr double kDriveSpeed = 10;
  static constexpr float kTurnSpeed = 1;
  static constexpr float kTextHeight = 30;
  static constexpr float kRetrySeconds = 1;

  StableVehicleState CurrentState = StableVehicleState::ReachHouse;
  int LayerID = 0;
  eng::Ref<eng::SceneObject> VisualParent;
  eng::Ref<::LoadingHandler> LoadingHandler;
  std::shared_ptr<ContainerUpgradeData> EarningUpgrade, SpeedUpgrade, CapacityUpgrade;
  eng::Ref<UpgradeableBuilding> Building;
  eng::Ref<UpgradeableBuilding> TargetBuilding;

  // Takes the bar on the same object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  bool CanIPause() override;
  double GetSpeed() const override { return kDriveSpeed; }
  float GetRotationSpeed() const override { return kTurnSpeed; }
  void EnableCollider(bool enabled) override;
  void OnWaypointReached() override;
  void SetDestination(Waypoint* start) override;
  using BuildingVehicle::SetDestination;
  void SetEarning(UpgradeableBuilding* building) override;
  void SetSpeed(UpgradeableBuilding* building) override;

  void InitializeVehicle();
  virtual void AssignBuilding();
  virtual void AssignDataContainer();
  // Run when loading at a ruined building begins.
  virtual void CollectStarted() {}
  // The kind's row id: "Carriage_" + the kind's name.
  virtual std::string RowId() const = 0;
  void SetCargoCapacity(UpgradeableBuilding* building);
  void ChangeState(StableVehicleState state);
  void OnStateEntered();
  void OnLoadingFinished();
  Waypoint* GetTargetWaypoint();
  // Load x the yard's earning, on unloading.
  void GrantMoneyForDelivery();
  void GiveMoneyAndShowText(double baseEarning);
  void SetVisualParentActive(bool active);

 private:
  void JoinDepotQueue();
  UpgradeListeners upgrades_;
};

class HandCart : public StableVehicle {
 public:
  std::string RowId() const override { return "Carriage_HandCart"; }
  // The first hand cart's trip completes the tutorial's watch sub-step.
  void CollectStarted() override { WatchHandCraftTutorial(); }
  void WatchHandCraftTutorial();
};
class BarrowCart : public StableVehicle {
 public:
  std::string RowId() const override { return "Carriage_BarrowCart"; }
};
class HorseCart : public StableVehicle {
 public:
  std::string RowId() const override { return "Carriage_HorseCart"; }
};
class CoveredWagon : public StableVehicle {
 public:
  std::string RowId() const override { return "Carriage_CoveredWagon"; }
};
class ReinforcedWagon : public StableVehicle {
 public:
  std::string RowId() const override { return "Carriage_ReinforcedWagon"; }
};
class AdvancedWagon : public StableVehicle {
 public:
  std::string RowId() const override { return "Carriage_AdvancedWagon"; }
};
