#pragma once
// The kingdom's per-second figures as the saved game gives them: what the
// living family members bring in (their saved income or population per
// second) plus the base figure of every land the player owns.
#include <cstdint>

class CharacterResourceData;
class LandData;

namespace KingdomFigures {

// Sum over the living members' records and the owned lands, kept within the
// int range; 0 when the save has no members and the player owns no land.
int PerSecond(std::int32_t (*member)(const CharacterResourceData&), std::int32_t (*land)(const LandData&));

}  // namespace KingdomFigures
