#pragma once
// A village building as the head-up display reads it, with the three kinds
// whose figures it shows: the cookhouse (food capacity), the houses (water
// demand) and the watermill (water supply and the village's water blocker).
#include "core/neighbours/BuildingType.h"
#include "engine/math/Vec3.h"

class IVillageBuilding {
 public:
  virtual ~IVillageBuilding() = default;
  virtual BuildingType Type() const = 0;
  // In the Unlocked state.
  virtual bool IsUnlocked() const = 0;
  // The current capacity: the most food the cookhouse holds, the water the watermill supplies.
  virtual double Capacity() const = 0;
  // Shows or hides the building's pointing hand when it has one.
  virtual void SetHandActivate(bool /*isActive*/) {}
  // Where the building stands in the village (world position).
  virtual eng::Vec3 Position() const { return {}; }
};

class ICookhouse : public virtual IVillageBuilding {
 public:
  // Shows the full warning when capacity and food count differ by at most 1,
  // hides it otherwise; each newly shown warning is counted in the save.
  virtual void CheckIsCapacityFull() = 0;
};

class IHouse : public virtual IVillageBuilding {
 public:
  // The water the house needs.
  virtual float GetWaterConsumption() const = 0;
};

class IWatermill : public virtual IVillageBuilding {
 public:
  // Stores the village-wide water blocker; a newly raised block is counted in
  // the save ("waterFullCount") and a change is announced to the village.
  virtual void ChangeWatermillBlocker(bool blocked) = 0;
};
