/*
 * Holds the curve assets of the lands, loads the map-upgrade rows into them and gives new lands
 * their starting values. UpdateEconomy clears the offered flags, fills the curves row by row and
 * then calls SetBaseValues, which copies the results into the saved lands. Assets are found by
 * position, land id minus one.
 */
#include "map/economy/LandsEconomyContainer.h"

#include <string>

#include "core/save/GameData.h"
#include "core/save/MapData.h"
#include "core/state/GlobalVariables.h"
#include "engine/core/CompatMath.h"
#include "engine/log/Log.h"

eng::AssetRef<LandEconomySO> LandsEconomyContainer::GetEconomyOfLand(std::int32_t index) const {
  if (index < 0 || static_cast<std::size_t>(index) >= allEconomies.size() ||
      !allEconomies[static_cast<std::size_t>(index)]) {
    // The index is widened before 1 is added, so the largest index cannot overflow in the message.
    eng::Log::Error("LandsEconomyContainer: land " + std::to_string(std::int64_t{index} + 1) +
                        " has no castle curves (" + std::to_string(allEconomies.size()) + " lands have them)",
                    this);
    return nullptr;
  }
  return allEconomies[static_cast<std::size_t>(index)];
}

void LandsEconomyContainer::UpdateEconomy(const Page<MapLandData>& rows) {
  // Flags are cleared first, so a building that has no row in this load is no longer offered.
  for (const auto& economy : allEconomies)
    if (economy) economy->DisableAll();
  for (const auto& row : rows) {
    if (!row) continue;
    // Ids start at 1: with 50 assets, 1 to 50 pass and 0 or 51 is reported. The range is checked
    // before the entry is read.
    if (row->Id < 1 || static_cast<std::size_t>(row->Id) > allEconomies.size() ||
        !allEconomies[static_cast<std::size_t>(row->Id) - 1]) {
      eng::Log::Error("LandsEconomyContainer: the map-upgrade row \"" + row->upgradeType + "\" of land " +
                          std::to_string(row->Id) + " has no land curves to fill; it is skipped",
                      this);
      continue;
    }
    allEconomies[static_cast<std::size_t>(row->Id) - 1]->UpdateEconomyData(*row);
  }
  // This must follow the rows, because it reads the base values and multipliers they have just
  // set.
  SetBaseValues();
}

void LandsEconomyContainer::SetBaseValues() {
  const auto& game = GlobalVariables::GameData.Get();
  if (!game || !game->Map || !game->Map->LandList) return;
  const auto& lands = *game->Map->LandList;
  for (std::size_t k = 0; k < lands.size(); ++k) {
    LandData* land = lands[k].get();
    if (!land) continue;
    // The first initialised land ends the whole pass, so it and the lands after it keep their
    // saved values.
    if (land->IsLandInitialized) break;
    // Curves are matched by place in the list, not by LandID, so the saved lands must be in
    // land-id order.
    const LandEconomySO* economy = k < allEconomies.size() ? allEconomies[k].get() : nullptr;
    if (!economy) {
      eng::Log::Error("LandsEconomyContainer: land " + std::to_string(land->LandID) + " at position " +
                          std::to_string(k + 1) + " of the map has no castle curves; it keeps its values",
                      this);
      continue;
    }
    // Curve level 2: one level past the building's skipped levels and its first.
    const auto next = [](const LandMLData& curves) {
      // With a base level of 3 this asks for level 5 and skips 3, which is curve level 2: the base
      // value times the first multiplier when the first threshold is 1.
      return curves.Value.GetValue(curves.baseLevel + 2.0, curves.baseLevel);
    };
    land->Attack = static_cast<float>(economy->attackEconomy.Value.baseValue);
    land->Defence = static_cast<float>(economy->defenceEconomy.Value.baseValue);
    land->Attack_Next = static_cast<float>(next(economy->attackEconomy));
    land->Defence_Next = static_cast<float>(next(economy->defenceEconomy));
    // Income and population go through a conversion to whole numbers, while attack and defence
    // keep their fractions.
    land->IncomePerSecIncrease = eng::CompatMath::ToInt(economy->incomeEconomy.Value.baseValue);
    land->PopulationPerSecIncrease = eng::CompatMath::ToInt(economy->populationEconomy.Value.baseValue);
    land->IncomePerSecIncrease_Next = eng::CompatMath::ToInt(next(economy->incomeEconomy));
    land->PopulationPerSecIncrease_Next = eng::CompatMath::ToInt(next(economy->populationEconomy));
    // Set last, this keeps later loads from resetting the land to its starting values.
    land->IsLandInitialized = true;
  }
}

void LandsEconomyContainer::UpdateLootEconomy(const Page<ContainerStringData>& rows) {
  if (!lootEconomy) return;
  // The reset comes before the rows, so that they are applied on top of it.
  lootEconomy->ResetAll();
  for (const auto& row : rows)
    if (row) lootEconomy->UpdateEconomyItem(row->Id, row->Value);
}
