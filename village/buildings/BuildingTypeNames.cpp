/*
 * Maps building kinds to names and back through one table, indexed by the enum's numeric value.
 */
#include "village/buildings/BuildingTypeNames.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 16> kNames = {
    "Carriage", "House",    "Farm",     "Cookhouse",  "Watermill", "Stoneyard",  "StoneCutting", "TradePost",
    "FoodPost", "TownHall", "Barracks", "Royalhouse", "Sawmill",   "Blacksmith", "RoyalGarden",  "Tavern",
};

}  // namespace

std::string_view BuildingTypeName(BuildingType type) {
  // The cast turns a negative value into a huge index, so it too gives "Unknown", a text
  // ParseBuildingType does not accept.
  const auto i = static_cast<std::size_t>(type);
  return i < kNames.size() ? kNames[i] : std::string_view("Unknown");
}

std::optional<BuildingType> ParseBuildingType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i)
    if (kNames[i] == name) return static_cast<BuildingType>(i);
  return std::nullopt;
}
