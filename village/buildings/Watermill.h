#pragma once
// The village's watermill: its capacity is the water it supplies, whatever
// its own state, and every earning cycle it pays (int) Earning x the income
// boost in money, water shortage or not. The water blocker is village-wide
// and process-wide (false at launch, not saved); the head-up display decides
// it from supply and demand. Its look advances on the Capacity milestones of
// its upgrade button.
#include "core/data/BuildingUpgradeType.h"
#include "core/neighbours/IVillageBuilding.h"
#include "engine/core/Event.h"
#include "engine/core/ProcessStatic.h"
#include "village/buildings/SpawnerBuilding.h"

class Watermill : public SpawnerBuilding, public IWatermill {
 public:
  static constexpr const char* kWaterFullCountKey = "waterFullCount";

  static inline eng::ProcessStatic<bool> IsWaterBlocker{false};
  // The new blocker, raised when it changed.
  static inline eng::ProcessStatic<eng::Event<bool>> OnWaterBlockerChange{};

  Watermill() { buildingType = BuildingType::Watermill; }

  void OnEnable() override;
  void OnDisable() override;

  void SetCycleEarning() override;
  // Nothing when the blocker already has that value; otherwise a newly raised
  // block adds one to "waterFullCount" in the save, the value is stored and
  // OnWaterBlockerChange is raised.
  static void SetWaterBlocker(bool blocked);
  void ChangeWatermillBlocker(bool blocked) override { SetWaterBlocker(blocked); }

 private:
  void _OnBuildingUpgrade(UpgradeableBuilding* building, BuildingUpgradeType type);
};
