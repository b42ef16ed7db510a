#pragma once
// The trade post's carts: released from the post's queue, a cart drives to
// the collection point, loads its carry amount of cut stone when its bar
// ends, drives to the delivery point and, at the end of that bar, hands the
// stone to the stone order and queues again at the post. It earns no money
// itself; the order pays when it is complete.
#include <memory>

#include "core/data/ContainerUpgradeData.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "village/loading/LoadingHandler.h"
#include "village/vehicles/Vehicle.h"

class TradePost;

enum class OrderCartStates { Collect = 0, Bring = 1 };

class OrderCart : public Vehicle {
 public:
  static constexpr const char* kRowId = "TradePost_OrderCart";

  OrderCartStates _currentState = OrderCartStates::Collect;
  // One cart's load, the same for every order cart: 2 until the first order
  // cart's start step, then its Capacity row's base value.
  static inline eng::ProcessStatic<int> OrderCarryAmount{2};
  eng::Ref<::TradePost> TradePost;
  eng::Ref<UpgradeableBuilding> StoneCutting;
  eng::Ref<::LoadingHandler> LoadingHandler;
  std::shared_ptr<ContainerUpgradeData> EarningUpgrade;
  std::shared_ptr<ContainerUpgradeData> SpeedUpgrade;
  std::shared_ptr<ContainerUpgradeData> CapacityUpgrade;

  // Takes the bar on the same object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // The base start step, then the buildings, the rows and the bar's data; the
  // cart then waits in the post's queue.
  void OnStart() override;

  double GetSpeed() const override { return Speed * 10; }
  float GetRotationSpeed() const override { return 1.5f; }
  void SetDestination(Waypoint* start) override;
  void OnWaypointReached() override;

  void InitializeVehicle();
  // Speed, Earning and Capacity from the base values of the rows
  // "TradePost_OrderCart"; a missing row is reported and leaves its value.
  virtual void AssignDataContainers();
  void ChangeState(OrderCartStates state);
  void OnStateEntered();
  void EnterCollectState();
  void EnterBringState();
  void OnLoadingFinished();
  // The collection point while collecting, the delivery point while bringing.
  Waypoint* TargetWaypoint() const;
  // The cut stone this trip took from the stock (0 when the stock was short).
  int LoadedAmount() const { return loaded_; }

 private:
  void JoinQueue();
  int loaded_ = 0;
};
