#pragma once
// The castle curves of every land of the map, one asset per land in land-id
// order (entry k belongs to land k + 1), and the dice board's loot economy.
// At start the content tables hand it the map-upgrade page, which fills the
// curves and gives the lands not yet set up their first curve values, and the
// loot page, which it passes on to the loot economy.
#include <cstdint>
#include <vector>

#include "core/data/ContainerStringData.h"
#include "core/data/MapLandData.h"
#include "core/data/SpreadshetContent.h"
#include "core/neighbours/ILootEconomyDataSO.h"
#include "core/singleton/Singleton.h"
#include "engine/res/Asset.h"
#include "map/economy/LandEconomySO.h"

class LandsEconomyContainer : public Singleton<LandsEconomyContainer> {
 public:
  // Single-instance access (Singleton<LandsEconomyContainer>::GetInstance).
  static LandsEconomyContainer* Instance() { return GetInstance(); }

  std::vector<eng::AssetRef<LandEconomySO>> allEconomies;
  // The dice board's raid, steal and shield economy; without one the loot page is not handed on.
  eng::AssetRef<ILootEconomyDataSO> lootEconomy;

  // The entry at that index (land id - 1); null, reported, when there is none.
  eng::AssetRef<LandEconomySO> GetEconomyOfLand(std::int32_t index) const;
  // Every asset offers no building, each row loads into the asset of its
  // land id in page order, then SetBaseValues. A row whose land has no asset
  // is a content error: reported and skipped.
  void UpdateEconomy(const Page<MapLandData>& rows);
  // Walks the saved land list by position up to the first land already set
  // up: each land takes its first attack and defence values (the curves' base
  // values) and their next level's, the whole-number base and next-level
  // increases of income and population per second, and is marked set up. A
  // land past the end of the curve list is a content error: reported and
  // left as it is.
  void SetBaseValues();
  // The loot economy is emptied and handed each row's key and value in page order.
  void UpdateLootEconomy(const Page<ContainerStringData>& rows);
};
