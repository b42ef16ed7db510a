/*
 * Works out post bonuses straight from the saved record, so no character object on the tree is
 * needed. The posts use it for their effects and labels and MinisterManager for its totals, which
 * keeps the two in agreement.
 */
#include "court/ministers/MinisterAdditions.h"

#include "core/save/GameData.h"
#include "core/state/GlobalVariables.h"

namespace MinisterAdditions {

namespace {

const CharacterStat* StatOf(const save::Ptr<NodeData>& holder) {
  return holder && holder->Character ? holder->Character->Stat.get() : nullptr;
}

}  // namespace

int Of(const save::Ptr<NodeData>& holder, std::int32_t CharacterStat::*attribute, double factor) {
  const CharacterStat* stat = StatOf(holder);
  if (!stat) return 0;
  const GameData* game = GlobalVariables::GameData.Get().get();
  // Without a game the ratio is 0, and so is the addition.
  const double ratio = game ? game->BalanceRatio : 0.0;
  // Truncated once, at the end: 33 x 0.75 x 1.5 = 37.125 gives 37, while cutting 24.75 to 24 first
  // would give 36.
  return static_cast<int>(stat->*attribute * factor * ratio);
}

int Happiness(const save::Ptr<NodeData>& holder) {
  const CharacterStat* stat = StatOf(holder);
  if (!stat) return 0;
  if (stat->InfluencePower < 34) return 2;
  if (stat->InfluencePower < 67) return 3;
  return 4;
}

std::string Line(const std::string& format, int value) {
  std::string text = format;
  // Replaces the first placeholder; a format without one comes back unchanged.
  const auto at = text.find("{0}");
  if (at != std::string::npos) text.replace(at, 3, std::to_string(value));
  return text;
}

}  // namespace MinisterAdditions
