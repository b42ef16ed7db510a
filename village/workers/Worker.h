#pragma once
// A farm worker. The town hall hires it and sends it, one at a time, to a
// free crop slot of the farm: it walks the road to the farm's worker point,
// then straight to its slot (on plain frame time), plants and waters,
// harvests the grown crop (the crop pays the farm's earning), grinds it in
// the windmill's queue, cooks it in the cookhouse's queue (the cookhouse
// pays per cooked load) and then either carries one food to the food post
// for the food order being delivered or walks home to the town hall's
// queue. Its own bar times planting, grinding, cooking and delivering.
//
// Its Speed and Earning come from the town hall's rows "TownHall_" + its
// kind at its layer's level; it walks at Speed x 10 and its animations run
// at twice its Speed. It is never paused by the village's random pauses.
// Nothing of a worker is saved: at every start it stands at the town hall.
#include <memory>
#include <string>

#include "core/data/ContainerUpgradeData.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/vehicles/Vehicle.h"
#include "village/workers/IQueueableWorker.h"
#include "village/workers/QueueJoinRetry.h"
#include "village/workers/WorkerState.h"

class CookHouseQueueManager;
class Cookhouse;
class Farm;
class FoodPost;
class FoodPostQueueManager;
class LoadingHandler;
class TownHall;
class Windmill;
class WindmillQueueManager;
class WorkerAnimationController;
class WorkerQueueGenerator;

enum class WorkerVehicleState { Seed = 0, Windmill = 1, Cookhouse = 2, Foodpost = 3, ComeBackToTownHall = 4 };

class Worker : public Vehicle, public IQueueableWorker {
 public:
  // The worker's model stands this high over the village's ground.
  static constexpr float kLocalHeight = 2;

  int LayerID = 0;
  WorkerState* CurrentState = nullptr;
  eng::Ref<UpgradeableBuilding> Building;
  WorkerVehicleState CurrentWorkerVehicleState = WorkerVehicleState::Seed;
  bool CanMove = false;
  ::IdleState IdleState;
  ::SeedState SeedState;
  ::HarvestState HarvestState;
  ::WindmillState WindmillState;
  ::CookHouseState CookHouseState;
  ::FoodTradeState FoodTradeState;
  ::GoToTownHallState GoToTownHallState;
  eng::Ref<::LoadingHandler> LoadingHandler;
  eng::Ref<WorkerAnimationController> AnimationController;
  eng::Ref<::CookHouseQueueManager> CookHouseQueueManager;
  eng::Ref<::WindmillQueueManager> WindmillQueueManager;
  eng::Ref<::FoodPostQueueManager> FoodPostQueueManager;
  eng::Ref<::Windmill> Windmill;
  eng::Ref<::Cookhouse> Cookhouse;
  eng::Ref<FoodPost> Foodpost;
  eng::Ref<Farm> _farm;
  eng::Ref<TownHall> _townhall;
  eng::Ref<eng::SceneObject> WateringCan, FakeCrop, FakeGrindindCrop, FakeFood;
  std::shared_ptr<ContainerUpgradeData> EarningUpgrade, SpeedUpgrade, CapacityUpgrade;

  bool CanIPause() override { return false; }
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // Stands at its height, sets itself up and queues at the town hall.
  void OnStart() override;
  void OnUpdate() override;
  void OnWaypointReached() override;
  void SetDestination(Waypoint* start) override;
  void SetEarning(UpgradeableBuilding* building) override;
  void SetSpeed(UpgradeableBuilding* building) override;
  double GetEarning() const override { return Earning; }
  double GetSpeed() const override { return Speed * 10; }

  eng::Component& GetThisGamobject() override { return *this; }
  double GetSpeedFromBase() const override { return GetSpeed(); }
  void OnWaiting() override;
  void OnContinue() override;
  void OnWeCameFirst() override;

  // The rows' id: "TownHall_" + the kind's name.
  virtual std::string RowId() const = 0;
  virtual void AssignDataContainer() {}
  virtual void AssignBuilding();

  void ChangeState(WorkerState& state);
  // The target of the current leg.
  Waypoint* GetTargetWaypoint() const;
  void InitializeWorker();
  void SetDependencies();
  void OnLoadingFinish();
  void OnVehicleStopped();
  void OnVehicleResumed();
  void OnSpeedUpgraded(UpgradeableBuilding* building) { SetSpeed(building); }
  void OnEarningUpgraded(UpgradeableBuilding* building) { SetEarning(building); }
  void OnPositionChanged();
  // Joins that queue, or, while all its points are taken, asks again every second.
  void JoinQueue(WorkerQueueGenerator& queue);
  void JoinTownHallQueue();
  // Shows or hides a prop.
  static void ShowProp(eng::Ref<eng::SceneObject>& prop, bool shown);
  bool CarriesLoad() const;

 protected:
  // The three rows of RowId(); a missing row is reported.
  void AssignRows();
  // The town hall whose queue the worker joins at its start.
  virtual TownHall* JoinedTownHall() const;

 private:
  void KeepHeight();
  QueueJoinRetry queueJoin_;
};

// The farm workers the town hall hires, one kind per layer.
class Farmer : public Worker {
 public:
  std::string RowId() const override { return "TownHall_Farmer"; }
  void AssignDataContainer() override { AssignRows(); }
};

class TownHallWorker : public Worker {
 public:
  eng::Ref<TownHall> _townHall;
  void AssignDataContainer() override { AssignRows(); }

 protected:
  TownHall* JoinedTownHall() const override;
};

class Rancher : public TownHallWorker {
 public:
  std::string RowId() const override { return "TownHall_Rancher"; }
};

class Agriculturist : public TownHallWorker {
 public:
  std::string RowId() const override { return "TownHall_Agriculturist"; }
};
