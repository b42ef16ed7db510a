#pragma once
// The steps of a farm worker's trip, each with entry, per-frame and exit
// work: sent to the farm (IdleState: the straight walk to its crop slot),
// planting and watering (SeedState), the harvest (HarvestState), the
// windmill queue (WindmillState), the cookhouse (CookHouseState), the food
// run to the food post (FoodTradeState) and the way home (GoToTownHallState).
// Exit steps never change the state themselves.
#include "engine/core/Ref.h"
#include "engine/math/Quat.h"
#include "engine/math/Vec3.h"

class CropCreator;
class Waypoint;
class Worker;

class WorkerState {
 public:
  virtual ~WorkerState() = default;
  virtual void EnterState(Worker& /*worker*/) {}
  virtual void UpdateState(Worker& /*worker*/) {}
  virtual void ExitState(Worker& /*worker*/) {}
};

class IdleState : public WorkerState {
 public:
  // Within this distance of its slot the worker starts planting.
  static constexpr float kPlantDistance = 3;

  eng::Ref<CropCreator> FreeCrop;
  eng::Vec3 _targetPosition;
  eng::Quat _targetRotation;

  void UpdateState(Worker& worker) override;
  void ExitState(Worker& worker) override;
};

class SeedState : public WorkerState {
 public:
  eng::Ref<::CropCreator> CropCreator;

  void EnterState(Worker& worker) override;
  void ExitState(Worker& worker) override;
  // The planting bar ended: watering, and the crop starts growing.
  void StartCropProduction(Worker& worker);
  void OnCropReadyToHarvest(Worker& worker);
};

class HarvestState : public WorkerState {
 public:
  static constexpr float kCarryMoveDuration = 0.2f;

  eng::Ref<::CropCreator> CropCreator;

  void EnterState(Worker& worker) override;
};

class WindmillState : public WorkerState {
 public:
  // The worker has been through the windmill and carries flour.
  bool IsGrinding = false;

  void EnterState(Worker& worker) override;
  void ExitState(Worker& worker) override;
};

class CookHouseState : public WorkerState {
 public:
  // The worker is on a food-order run.
  bool GoTrade = false;

  void EnterState(Worker& worker) override;
  void ExitState(Worker& worker) override;
  // The cooking bar ended: a food run when the food order can use one more
  // food and there is one in stock, else home.
  void Decide(Worker& worker);
  void StartFoodTradeRun(Worker& worker);
  void ReturnToTownHall(Worker& worker);
};

class FoodTradeState : public WorkerState {
 public:
  void EnterState(Worker& worker) override;
  void ExitState(Worker& worker) override;
};

class GoToTownHallState : public WorkerState {
 public:
  // Where the way home starts.
  eng::Ref<Waypoint> waypoint;

  void EnterState(Worker& worker) override;
};
