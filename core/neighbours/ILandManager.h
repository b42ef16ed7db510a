#pragma once
// The world map's land manager as the court needs it.
#include <vector>

#include "core/neighbours/ILand.h"
#include "core/neighbours/RegisteredNeighbour.h"
#include "core/save/KingdomFamily.h"
#include "core/save/LandData.h"

class ILandManager : public RegisteredNeighbour<ILandManager> {
 public:
  virtual ~ILandManager() = default;
  // Refreshes the crown and the warning marker of every land the player owns.
  virtual void CheckAllLandWarnings() = 0;
  // The land with id 1 (the player's first land); null when the map has none.
  virtual ILand* GetMainLand() const = 0;
  // The lands the kingdom owns now, in map order.
  virtual std::vector<ILand*> GetLandList(KingdomFamily family) const = 0;
  // The player's land with the highest land id; null when the player owns none.
  virtual ILand* GetLastOwnedLand() const = 0;
  // The map land of that record; null when no land shows it.
  virtual ILand* GetLandFromLandData(const LandData* landData) const = 0;
  // Every land of the map, in scene order.
  virtual std::vector<ILand*> LandList() const = 0;
  // The id of the capital land (set when the save is loaded).
  virtual int CAPITAL_ID() const = 0;
  // Shows the map's must-choose-a-king prompt.
  virtual void ActivateForceKingUI() = 0;
};
