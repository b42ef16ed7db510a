#pragma once
// The village's cookhouse: its capacity is the most food it holds; its full
// warning shows while capacity and food count differ by at most 1.
#include "core/neighbours/IVillageBuilding.h"
#include "village/buildings/SpawnerBuilding.h"

class Cookhouse : public SpawnerBuilding, public ICookhouse {
 public:
  static constexpr const char* kFullCountKey = "cookHouseFullCount";

  Cookhouse() { buildingType = BuildingType::Cookhouse; }

  // Each newly shown warning adds one to "cookHouseFullCount" in the save.
  void CheckIsCapacityFull() override;
  bool IsFullWarningShown() const { return fullWarningShown_; }

 private:
  bool fullWarningShown_ = false;
};
