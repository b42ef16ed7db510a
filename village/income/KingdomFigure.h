#pragma once
// What the income and population managers share: their one-second timer on
// running game time, the lands the player owns, and the last steps of a
// per-second figure (the boost and the percentage bonus).
#include <algorithm>
#include <cstdint>
#include <vector>

class LandData;
class UpgradeableBuilding;

namespace KingdomFigure {

// Adds the frame's time to the counter while game time runs; true (and the
// counter back at 0, the excess dropped) once it reaches 1 s.
bool TickDue(float& counter);
// The player's owned lands of the current save (none without a save or map),
// written over lands, whose memory serves again at the next second.
void OwnedLands(std::vector<LandData*>& lands);
// The player owns at least one land in the current save.
bool HasOwnedLands();
// The sum of one base figure over the owned lands, kept within the int range.
int SumOwned(std::int32_t (LandData::*figure)() const);
// The sum of one building rate over the village's buildings once the village
// tutorial is complete, kept within the int range; 0 before, or without a
// building finder.
int SumBuildings(int (UpgradeableBuilding::*rate)() const);
// The kingdom totals' percentage bonuses (0 without a save).
float IncomePercentage();
float PopulationPercentage();
// The sum kept within the int range, × the boost above 1 (a loss divided by
// it instead) truncated, then + the truncated percentage of that, all in
// single precision as the game pays it, kept within the int range.
int Finish(std::int64_t sum, float boost, float percentage);

// A manager's list of sources: true when the source was added (it was not
// in the list), or removed (it was).
template <class T>
bool AddOnce(std::vector<T*>& list, T& source) {
  if (std::find(list.begin(), list.end(), &source) != list.end()) return false;
  list.push_back(&source);
  return true;
}
template <class T>
bool RemoveFound(std::vector<T*>& list, T& source) {
  const auto it = std::find(list.begin(), list.end(), &source);
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

}  // namespace KingdomFigure
