#pragma once
// A wood cutter. The town hall hires it and sends it, one at a time, to a
// grown tree of the forest: it walks the road into the forest, then straight
// to 2 units short of its tree (its own speed, plain frame time), faces it
// and chops (every blow shakes the tree). With the log it walks to the
// sawmill and queues there; at the head it saws (the sawmill's earning is
// paid), carries the planks to the royal house (one WOOD and its own
// earning) and walks home to the town hall's queue. Each bar lasts 10 s x
// the village time speed.
//
// Its Speed, Earning and Capacity come from the town hall's rows
// "TownHall_WoodCutter" at its layer's level, read at its start only (later
// upgrades reach it at the next start); the sawmill's earning is read at
// each delivery. Nothing of a cutter is saved.
#include <memory>

#include "core/data/ContainerUpgradeData.h"
#include "engine/animation/AnimationClip.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/vehicles/BuildingVehicle.h"
#include "village/workers/IQueueableWorker.h"
#include "village/workers/QueueJoinRetry.h"

class CustomAnimationController;
class Forest;
class LoadingHandler;
class Royalhouse;
class Sawmill;
class SawmillQueueManager;
class TownHall;
class Wood;

enum class WoodCutterStates { ReturnBase = 0, WoodCutting = 1, Sawmill = 2, RoyalCastle = 3 };

class WoodCutterBase : public BuildingVehicle, public IQueueableWorker, public eng::AnimationEventReceiver {
 public:
  static constexpr const char* kRowId = "TownHall_WoodCutter";
  static constexpr const char* kWalking = "WoodCutterWalking";
  static constexpr const char* kCarryingWalking = "WoodCutterCarryingWalking";
  static constexpr const char* kIdleCarrying = "WoodCutterIdleCarrying";
  static constexpr const char* kSlicing = "WoodCutterSlicing";
  // The cutter stops this far short of its tree.
  static constexpr float kTreeGap = 2;
  // The bar's fixed speed, minimum and maximum.
  static constexpr double kBarValue = 10;
  static constexpr float kTextHeight = 12;

  int LayerID = 3;
  WoodCutterStates _currentState = WoodCutterStates::ReturnBase;
  eng::Ref<Wood> _currentWood;
  eng::Ref<UpgradeableBuilding> Building;
  eng::Ref<::Sawmill> _sawmill;
  eng::Ref<TownHall> _townHall;
  eng::Ref<Forest> _forest;
  eng::Ref<Royalhouse> _royalCastle;
  eng::Ref<LoadingHandler> _loadingHandler;
  eng::Ref<CustomAnimationController> _animationController;
  eng::Ref<SawmillQueueManager> _sawmillQueueManager;
  eng::Ref<eng::SceneObject> _axe, _slicedWood, _processedWood;
  std::shared_ptr<ContainerUpgradeData> EarningUpgrade, SpeedUpgrade, CapacityUpgrade;

  bool CanIPause() override {
    return _currentState == WoodCutterStates::Sawmill || _currentState == WoodCutterStates::RoyalCastle;
  }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Sets itself up and queues at the town hall.
  void OnStart() override;
  void OnUpdate() override;
  void OnWaypointReached() override;
  void SetDestination(Waypoint* start) override;
  void SetEarning(UpgradeableBuilding* building) override;
  void SetSpeed(UpgradeableBuilding* building) override;
  double GetEarning() const override { return Earning; }
  double GetSpeed() const override { return Speed * 10; }
  double GetCargoCapacity() const override { return Capacity; }

  eng::Component& GetThisGamobject() override { return *this; }
  double GetSpeedFromBase() const override { return GetSpeed(); }
  void OnWaiting() override;
  // The traffic's go and the queue's move share this step.
  void OnContinue() override { Vehicle::OnContinue(); }
  void OnWeCameFirst() override;
  // A blow of the chop animation shakes the tree.
  void OnAnimationEvent(const eng::AnimationEvent& e) override;

  void AssignDataContainers();
  void SetBuildingReferences();
  void SetCargoCapacity(UpgradeableBuilding* building);
  void SetTargetWood(Wood* wood);
  void ChangeState(WoodCutterStates state);
  void OnLoadingFinish();
  void DoFinalApproachToWood();
  void StartHarvesting();
  void AddMoney(double earning);
  void OnVehicleStopped();
  void OnVehicleResumed();
  // The target of the current state's leg; none while it is unset.
  Waypoint* GetTargetWaypoint() const;

 private:
  void OnStateEntered();
  Waypoint* LegStart() const;
  void JoinTownHallQueue();
  QueueJoinRetry queueJoin_;
};
