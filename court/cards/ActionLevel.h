#pragma once
// The three flag sets a decision card carries: the kingdom levels, the map
// stages and the relation bands at which it may be drawn. A card matches a
// level when its field AND the level is non-zero, so one card may carry several.
#include <cstdint>

enum class ActionLevel : std::int32_t { Level_1 = 1, Level_2 = 2, Level_3 = 4, Level_4 = 8, Level_5 = 16 };

enum class StageLevel : std::int32_t {
  Level_1 = 1,
  Level_2 = 2,
  Level_3 = 4,
  Level_4 = 8,
  Level_5 = 16,
  Level_6 = 32,
  Level_7 = 64,
  Level_8 = 128,
};

enum class RelationLevel : std::int32_t { Level_1 = 1, Level_2 = 2, Level_3 = 4 };

template <class E>
constexpr std::int32_t FlagBits(E e) {
  return static_cast<std::int32_t>(e);
}

// True when the flags of a card and the asked level share a bit.
template <class E>
constexpr bool MatchesLevel(E cardFlags, E level) {
  return (FlagBits(cardFlags) & FlagBits(level)) != 0;
}

template <class E>
constexpr E FlagsFromBits(std::int32_t bits) {
  return static_cast<E>(bits);
}
