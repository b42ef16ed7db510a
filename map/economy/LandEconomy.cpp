/*
 * Finds a tile's curves on demand and keeps them; a null result is not final, so the next call
 * asks the container again.
 */
#include "map/economy/LandEconomy.h"

#include "map/economy/LandsEconomyContainer.h"
#include "map/lands/Land.h"

const eng::AssetRef<LandEconomySO>& LandEconomy::economyData() {
  if (_economyData) return _economyData;
  const Land* land = GetComponent<Land>();
  const int index = land && land->LandID() > 0 ? land->LandID() - 1 : -1;
  if (LandsEconomyContainer* container = LandsEconomyContainer::Instance())
    _economyData = container->GetEconomyOfLand(index);
  return _economyData;
}
