#pragma once
// What the income and population managers share: their one-second timer on
// running game time, the lands the player owns, and the last steps of a
// per-second figure (the boost and the percentage bonus).
#include <cstdint>
#include <vector>

class LandData;

namespace KingdomFigure {

// Adds the frame's time to the counter while game time runs; true (and the
// counter back at 0, the excess dropped) once it reaches 1 s.
bool TickDue(float& counter);
// The player's owned lands of the current save (none without a save or map).
std::vector<LandData*> OwnedLands();
// The kingdom totals' percentage bonuses (0 without a save).
float IncomePercentage();
float PopulationPercentage();
// The sum kept within the int range, × the boost above 1 (a loss divided by
// it instead) truncated, then + the truncated percentage of that, all in
// single precision as the game pays it, kept within the int range.
int Finish(std::int64_t sum, float boost, float percentage);

}  // namespace KingdomFigure
