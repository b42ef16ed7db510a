#pragma once
// What a cabinet holder adds, from the attributes of its saved record and
// the kingdom's balance ratio (GameData.BalanceRatio).
#include <string>

#include "core/save/CharacterStat.h"
#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"

namespace MinisterAdditions {

// The holder's attribute x factor x BalanceRatio, truncated; 0 without a holder.
int Of(const save::Ptr<NodeData>& holder, std::int32_t CharacterStat::*attribute, double factor);
// 2 while the holder's influence is below 34, 3 below 67, else 4; 0 without a holder.
int Happiness(const save::Ptr<NodeData>& holder);
// The addition line with "{0}" replaced by the value, e.g.
// Line("Income : <color=green>+{0}/s</color>", 30).
std::string Line(const std::string& format, int value);

inline constexpr const char* kIncomeLine = "Income : <color=green>+{0}/s</color>";
inline constexpr const char* kPopulationLine = "Population : <color=green>+{0}/s</color>";
inline constexpr const char* kHappinessLine = "Happiness : <color=green>+{0}</color>";

}  // namespace MinisterAdditions
