#pragma once
// The stone cutting: its stone carts wait in its queue and leave one every
// 7 s to load at the stone yard's heap (its collection point) and unload at
// its drop point, each unloading starting its production bar; every bar
// that ends makes one cut stone (an unloading while the bar runs restarts
// it). Its first carts come when it is unlocked during the tutorial's
// stone-cutting sub-step, numbering the base value of its Hire row.
#include "core/inventory/InventoryItemTypes.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "engine/core/Ref.h"
#include "village/buildings/SpawnerBuilding.h"
#include "village/loading/LoadingHandler.h"
#include "village/roads/Waypoint.h"

class StoneCutting : public SpawnerBuilding {
 public:
  static constexpr const char* kHireKey = "StoneCutting_StoneCutting_Car_Hire";

  // Raised with (STONE_CUT, 1) for every cut stone.
  static inline eng::ProcessStatic<eng::Event<InventoryItemTypes, int>> OnStoneCutCreated{};

  eng::Ref<::LoadingHandler> LoadingHandler;
  // Where the stone carts load (at the yard's heap) and unload.
  eng::Ref<Waypoint> CollectionPoint, DropPoint;

  StoneCutting() { buildingType = BuildingType::StoneCutting; }

  // Takes the production bar on the same object.
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  // The bar gets the Speed row's base and maximum with the building's Speed.
  void SetSpeed(UpgradeableBuilding* building) override;
  void _OnProductionCycleComplete();
  void _CreateInitialVehicles();

 protected:
  void OnStateChanged(BuildingState state) override;

 private:
  void _OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type);
};
