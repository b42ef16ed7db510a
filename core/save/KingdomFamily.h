#pragma once
// The kingdoms of the world map (32-bit in the save). DERADUR is the player's
// kingdom, FREE_LAND a land that no kingdom owns.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/serial/FieldTypes.h"

enum class KingdomFamily : std::int32_t {
  DERADUR,
  IRONVALE,
  EMBERFALL,
  HIGHCLIFF,
  ELDYN,
  ARLON,
  MOONVALE,
  BRIGHTWIND,
  EREDMAR,
  THORN,
  MOON,
  NARGOTHOL,
  THALDOR,
  SUN,
  RAVEN,
  VALOR,
  EMBER,
  SHADE,
  GLADE,
  AETHGARDE,
  ASHCROWN,
  VALE,
  ANOR,
  VALEWOOD,
  NIGHTHAVEN,
  MIRKHOLM,
  GILGALAD,
  RIVERMERE,
  SILVERDELL,
  COLDREND,
  FROSTCLIFF,
  DUNHOLD,
  IRONHOLLOW,
  DRIFT,
  AZERFALL,
  STORMHELM,
  DARKSHIRE,
  FREE_LAND,
  DUSKREACH,
  WYRMFALL,
  BRIMHALL,
  DRAKEMOOR,
  GLOOMHAVEN,
  MYRDALE,
  THORNWELL,
  EMBERGLADE,
  GRAVEHOLD,
  VELDRATH,
  DREADMIRE,
  VULKRATH,
  OBSIDIA,
  NETHARA,
  MORDRATH,
  BALESTONE,
  NOXVALE,
  FELLHAVEN,
  MOURNDALE,
  VARNTHORNE,
  DRYNHOLD,
  THORNHALLOW,
};

inline constexpr int kKingdomFamilyCount = 60;

// The member name ("FREE_LAND"); empty for a value outside the enumeration.
std::string_view KingdomFamilyName(KingdomFamily family);
// The member of that exact name, if any.
std::optional<KingdomFamily> ParseKingdomFamily(std::string_view name);

// The .NET name the save files give the enumeration.
template <>
struct eng::EnumOf<KingdomFamily> {
  static constexpr const char* kName = "KingdomFamily";
};
