/*
 * Converts kingdoms to their names and back through one table indexed by the enumeration's value.
 */
#include "core/save/KingdomFamily.h"

#include <array>

namespace {
// The order has to match the enumeration: FREE_LAND has value 37 and stands at index 37. A new
// kingdom needs its entry at the same position in both, and a higher kKingdomFamilyCount.
constexpr std::array<std::string_view, kKingdomFamilyCount> kNames = {
    "DERADUR",    "IRONVALE",   "EMBERFALL",  "HIGHCLIFF",   "ELDYN",      "ARLON",     "MOONVALE",
    "BRIGHTWIND", "EREDMAR",    "THORN",      "MOON",        "NARGOTHOL",  "THALDOR",   "SUN",
    "RAVEN",      "VALOR",      "EMBER",      "SHADE",       "GLADE",      "AETHGARDE", "ASHCROWN",
    "VALE",       "ANOR",       "VALEWOOD",   "NIGHTHAVEN",  "MIRKHOLM",   "GILGALAD",  "RIVERMERE",
    "SILVERDELL", "COLDREND",   "FROSTCLIFF", "DUNHOLD",     "IRONHOLLOW", "DRIFT",     "AZERFALL",
    "STORMHELM",  "DARKSHIRE",  "FREE_LAND",  "DUSKREACH",   "WYRMFALL",   "BRIMHALL",  "DRAKEMOOR",
    "GLOOMHAVEN", "MYRDALE",    "THORNWELL",  "EMBERGLADE",  "GRAVEHOLD",  "VELDRATH",  "DREADMIRE",
    "VULKRATH",   "OBSIDIA",    "NETHARA",    "MORDRATH",    "BALESTONE",  "NOXVALE",   "FELLHAVEN",
    "MOURNDALE",  "VARNTHORNE", "DRYNHOLD",   "THORNHALLOW",
};
}  // namespace

std::string_view KingdomFamilyName(KingdomFamily family) {
  const auto i = static_cast<std::int32_t>(family);
  // A value read from a file may lie outside the enumeration, so both ends are checked before
  // indexing.
  if (i < 0 || i >= kKingdomFamilyCount) return {};
  return kNames[static_cast<std::size_t>(i)];
}

// The match is case-sensitive: "THORN" gives a kingdom, "Thorn" gives nothing.
std::optional<KingdomFamily> ParseKingdomFamily(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<KingdomFamily>(i);
  }
  return std::nullopt;
}
