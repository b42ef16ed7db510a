#pragma once
// A miner. The blacksmith hires it and sends it to a ready mine: it walks
// the road there and digs, carries the ore to the blacksmith's processing
// point (the blacksmith's boosted earning, read at that moment, is paid),
// takes the result to the royal house (one MINES) and walks back to the
// blacksmith's queue. Its bar lasts (the "Blacksmith" Speed row's baseValue
// + maxValue - the blacksmith's Speed) x the village time speed, refreshed
// at every road point it reaches.
//
// Its Speed, Earning and Capacity come from the blacksmith's rows
// "Blacksmith_Cart" at its layer's level, read at its start only. It never
// stands in a worker queue. Nothing of a miner is saved.
#include <memory>

#include "core/data/ContainerUpgradeData.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/vehicles/BuildingVehicle.h"
#include "village/workers/IQueueableWorker.h"

class Blacksmith;
class CustomAnimationController;
class LoadingHandler;
class Mine;
class Royalhouse;

enum class MinerStates { Mine = 0, MineProcessing = 1, RoyalCastle = 2, ReturnBase = 3 };

class Miner : public BuildingVehicle, public IQueueableWorker {
 public:
  static constexpr const char* kRowId = "Blacksmith_Cart";
  // The Speed row that times the miners' bar.
  static constexpr const char* kBarRowId = "Blacksmith";
  static constexpr const char* kWalking = "MinerWalking";
  static constexpr const char* kCarryingWalking = "MinerCarryingWalking";
  static constexpr const char* kDigging = "MinerSlicingNoEvent";
  static constexpr const char* kIdleCarrying = "MinerIdleCarrying";
  static constexpr float kTextHeight = 12;

  int LayerID = 1;
  MinerStates _currentState = MinerStates::Mine;
  eng::Ref<::Mine> _currentMine;
  eng::Ref<eng::SceneObject> _mineVisual, _processedMineVisual;
  eng::Ref<LoadingHandler> _loadingHandler;
  eng::Ref<CustomAnimationController> _customAnimationController;
  eng::Ref<UpgradeableBuilding> Building;
  eng::Ref<Royalhouse> _royalCastle;
  eng::Ref<Blacksmith> _blackSmith;
  std::shared_ptr<ContainerUpgradeData> EarningUpgrade, SpeedUpgrade, CapacityUpgrade;

  bool CanIPause() override { return true; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Sets itself up and queues at the blacksmith.
  void OnStart() override;
  void OnWaypointReached() override;
  void SetDestination(Waypoint* start) override;
  void SetEarning(UpgradeableBuilding* building) override;
  void SetSpeed(UpgradeableBuilding* building) override;
  double GetEarning() const override { return Earning; }
  double GetSpeed() const override { return Speed * 10; }
  double GetCargoCapacity() const override { return Capacity; }

  eng::Component& GetThisGamobject() override { return *this; }
  double GetSpeedFromBase() const override { return GetSpeed(); }
  // No queue takes a miner: waiting and being first are reported as errors.
  void OnWaiting() override;
  // Shared with the traffic's go, which a miner keeps.
  void OnContinue() override { Vehicle::OnContinue(); }
  void OnWeCameFirst() override;

  void AssignDataContainers();
  void SetBuildingReferences();
  void SetCargoCapacity(UpgradeableBuilding* building);
  void SetLoadingHandlerData();
  void SetTargetMine(::Mine* mine);
  void ChangeState(MinerStates state);
  void OnLoadingFinish();
  void AddMoney();
  Waypoint* GetTargetWaypoint() const;

 private:
  void OnStateEntered();
  Waypoint* LegStart() const;
  void JoinBlacksmithQueue();
  void PlayAnimation(const char* name);
};
