#pragma once
// The village's cookhouse. The farm workers deliver loads of milled crop,
// which wait as its stored amount (CurrentCapacity) until its production
// bar cooks them: each completed bar with a waiting load pays (int) Earning
// x the income boost into the player's first land and adds one FOOD. A load
// is accepted only while the food count is below the cookhouse's capacity;
// loads accepted below it are all cooked, so the food may pass it. Its full
// warning shows while capacity and food count differ by at most 1.
#include <cstdint>

#include "core/inventory/InventoryItemTypes.h"
#include "core/neighbours/IVillageBuilding.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "engine/scene/SceneObject.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/roads/Waypoint.h"

class LoadingHandler;
class WorkerQueueGenerator;

class Cookhouse : public SpawnerBuilding, public ICookhouse {
 public:
  static constexpr const char* kFullCountKey = "cookHouseFullCount";

  // (FOOD, 1) for each food cooked.
  static inline eng::ProcessStatic<eng::Event<InventoryItemTypes, std::int32_t>> OnFoodCreated{};

  eng::Ref<eng::SceneObject> _warningObject;
  // Where the farm workers arrive and where they leave.
  eng::Ref<Waypoint> _enterWayPoint;
  eng::Ref<Waypoint> _exitWayPoint;
  eng::Ref<eng::SceneObject> _destroyedPart;
  // The workers' queue at the counter.
  eng::Ref<WorkerQueueGenerator> _queueManager;

  Cookhouse() { buildingType = BuildingType::Cookhouse; }

  // The production bar is bound while the cookhouse is enabled (a bar put
  // on the object after the cookhouse is found at its start).
  void OnEnable() override;
  void OnStart() override;
  void OnDisable() override;

  Waypoint* GetEnterWaypoint() const { return _enterWayPoint.Get(); }
  Waypoint* GetExitWaypoint() const { return _exitWayPoint.Get(); }
  // After the base step, the bar's length follows the new Speed between the
  // Speed row's base and top values.
  void SetSpeed(UpgradeableBuilding* building) override;
  // Each Capacity milestone advances the look.
  void _OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type);

  // A worker hands over a load: one more waiting load while the food count
  // is below the capacity; otherwise the load is dropped.
  void DeliverProduct();
  // FOOD count / capacity; 0 without a capacity above 0.
  float GetFillAmount() const;
  // Each newly shown warning adds one to "cookHouseFullCount" in the save.
  void CheckIsCapacityFull() override;
  bool IsFullWarningShown() const;
  // The production bar on the cookhouse's object; null without one.
  ::LoadingHandler* LoadingHandler() const;

  // A completed bar: hides it, lets the queue close up, and cooks one waiting load if there is one.
  void _OnProductionCycleComplete();

 protected:
  void OnStateChanged(BuildingState state) override;

 private:
  void BindBar();
  void _SetActiveWarningObject(bool isActive);

  eng::Ref<::LoadingHandler> bar_;
};
