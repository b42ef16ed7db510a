#pragma once
// The village's building panels as the head-up display opens them.
#include "core/neighbours/IVillageBuilding.h"
#include "core/neighbours/RegisteredNeighbour.h"

class IBuildingManager : public RegisteredNeighbour<IBuildingManager> {
 public:
  virtual ~IBuildingManager() = default;
  // Opens the building's panel and focuses the camera on it, unless the
  // camera already has a focus object or a pop-up is open.
  virtual void ActivateTabHandler(IVillageBuilding& building) = 0;
  // Moves and zooms the camera onto the building over the duration.
  virtual void FocusBuilding(IVillageBuilding& /*building*/, float /*duration*/, bool /*keepZoom*/) {}
  // The building whose panel is open; null when none is.
  virtual IVillageBuilding* SelectedBuilding() const { return nullptr; }
};
