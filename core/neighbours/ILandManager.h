#pragma once
// The world map's land manager as the court needs it.
#include "core/neighbours/RegisteredNeighbour.h"

class ILandManager : public RegisteredNeighbour<ILandManager> {
 public:
  virtual ~ILandManager() = default;
  // Refreshes the crown and the warning marker of every land the player owns.
  virtual void CheckAllLandWarnings() = 0;
};
