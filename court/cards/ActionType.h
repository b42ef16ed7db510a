#pragma once
// What a decision card is about; decides how its answers are handled.
#include <cstdint>
#include <optional>
#include <string_view>

enum class ActionType : std::int32_t {
  ECONOMY = 0,
  POPULATION = 1,
  HAPPINESS = 2,
  SPECIAL = 3,
  MARRIAGE = 4,
  BIRTH = 5,
  DEATH = 6,
  IQ = 7,
  MILITARY = 8,
  INFLUENCE = 9,
  LOST = 10,
  ADOPTION = 11,
  WARLOST = 12,
  WARLOSTHARD = 13,
  MAP = 14,
  ENEMY_ATTACK = 15,
  JOB = 16,
  FAMILY_CUT = 17,
  MISSION = 18,
  TYCOON_START = 19,
  DICE = 20,
};

// The enumeration member's name, e.g. "MARRIAGE"; empty for a value outside the enum.
std::string_view ActionTypeName(ActionType type);
// The member of that name; none for an unknown name.
std::optional<ActionType> ParseActionType(std::string_view name);
