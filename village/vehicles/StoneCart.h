#pragma once
// The stone cutting's carts, for ever between the stone yard's heap and the
// stone cutting: a cart loads at the heap with the yard's second crane
// (waiting while the heap is empty), drives to the stone cutting's drop
// point (waiting while the cutting's bar runs), unloads, which pays the
// stone cutting's earning and starts its production bar, and drives back.
// Every load and unload lasts 8 s x the village time speed. Its values come
// from the rows "StoneCutting_Car" at the stone cutting's level, layer 1;
// its own Earning pays nothing.
#include <memory>

#include "core/data/BuildingUpgradeType.h"
#include "core/data/ContainerUpgradeData.h"
#include "engine/core/Ref.h"
#include "engine/scene/Transform.h"
#include "village/loading/LoadingHandler.h"
#include "village/vehicles/BuildingVehicle.h"
#include "village/vehicles/UpgradeListeners.h"

class Stoneyard;
class StoneCutting;
class TradePost;
class UpgradeableBuilding;

enum class StoneCuttingVehicleState {
  ReachStoneyard = 0,
  Collect = 1,
  ReturnStoneCutting = 2,
  ReachTradePost = 3
};

class StoneCart : public BuildingVehicle {
 public:
  static constexpr const char* kRowId = "StoneCutting_Car";
  static constexpr int kLayer = 1;
  static constexpr double kBarSeconds = 8;
  static constexpr float kTextHeight = 12;
  static constexpr float kRetrySeconds = 1;

  StoneCuttingVehicleState CurrentState = StoneCuttingVehicleState::ReachStoneyard;
  int OrderCarryAmount = 2;
  eng::Ref<::LoadingHandler> LoadingHandler;
  eng::Ref<eng::Transform> _tradePostStones;
  eng::Ref<::StoneCutting> StoneCutting;
  eng::Ref<::TradePost> TradePost;
  eng::Ref<::Stoneyard> Stoneyard;
  eng::Ref<UpgradeableBuilding> TargetBuilding;
  std::shared_ptr<ContainerUpgradeData> EarningUpgrade, SpeedUpgrade, CapacityUpgrade;
  bool IsStoneLoaded = false;

  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnStart() override;

  bool CanIPause() override;
  double GetSpeed() const override { return Speed * 10; }
  float GetRotationSpeed() const override { return 1.5f; }
  void OnWaypointReached() override;
  void SetDestination(Waypoint* start) override;
  using BuildingVehicle::SetDestination;
  void SetEarning(UpgradeableBuilding* building) override;
  void SetSpeed(UpgradeableBuilding* building) override;

  void InitializeVehicle();
  void AssignDataContainers();
  void SetCargoCapacity(UpgradeableBuilding* building);
  void ChangeState(StoneCuttingVehicleState state);
  void OnStateEntered();
  void OnLoadingFinished();
  // Credits the stone cutting's earning, truncated.
  void AddMoney();
  Waypoint* GetTargetWaypoint() const;

 private:
  double Value(const std::shared_ptr<ContainerUpgradeData>& row, BuildingUpgradeType type) const;
  UpgradeListeners upgrades_;
};
