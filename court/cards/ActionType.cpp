/*
 * Turns card types into names and back through one table indexed by the enum value. The table must
 * keep the enum's order and length: MARRIAGE is 4, so its name is entry 4. Parsing compares
 * exactly, including letter case.
 */
#include "court/cards/ActionType.h"

#include <array>

namespace {

constexpr std::array<std::string_view, 21> kNames = {
    "ECONOMY", "POPULATION",   "HAPPINESS", "SPECIAL",    "MARRIAGE", "BIRTH",        "DEATH",
    "IQ",      "MILITARY",     "INFLUENCE", "LOST",       "ADOPTION", "WARLOST",      "WARLOSTHARD",
    "MAP",     "ENEMY_ATTACK", "JOB",       "FAMILY_CUT", "MISSION",  "TYCOON_START", "DICE",
};

}  // namespace

std::string_view ActionTypeName(ActionType type) {
  const auto i = static_cast<std::int32_t>(type);
  if (i < 0 || i >= static_cast<std::int32_t>(kNames.size())) return {};
  return kNames[static_cast<std::size_t>(i)];
}

std::optional<ActionType> ParseActionType(std::string_view name) {
  for (std::size_t i = 0; i < kNames.size(); ++i) {
    if (kNames[i] == name) return static_cast<ActionType>(i);
  }
  return std::nullopt;
}
