#pragma once
// The names of the building kinds as the saved keys and the village template
// spell them ("Carriage", "House", ..., "Tavern").
#include <optional>
#include <string_view>

#include "core/neighbours/BuildingType.h"

std::string_view BuildingTypeName(BuildingType type);
// The kind of that name; none for any other text.
std::optional<BuildingType> ParseBuildingType(std::string_view name);
