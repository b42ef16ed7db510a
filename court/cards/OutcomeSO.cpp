/*
 * Turns the designer amounts of a result into the amounts meant for the kingdom, using only the
 * asset's fields and the inputs passed in. Income and population take the same route: a lost-war
 * card gives the raw amount, a ratio result a percentage of the snapshot, and the rest is scaled
 * by the balance ratio and held against shares of the snapshot. Happiness and the base amounts
 * follow integer rules of their own.
 */
#include "court/cards/OutcomeSO.h"

#include <algorithm>
#include <cmath>

#include "court/cards/ActionSO.h"

namespace {

bool IsWarLost(const OutcomeAmountInputs& in) {
  return in.selectedAction && (in.selectedAction->TYPE == ActionType::WARLOST ||
                               in.selectedAction->TYPE == ActionType::WARLOSTHARD);
}

// The bands are shares of the kingdom's wealth. A snapshot below zero (the
// loan offer comes up exactly when money is negative) counts as zero: with a
// negative base the lower bound of a band would lie above its upper bound and
// a loss could turn into a gain.
double NonNegative(double snapshot) {
  return std::max(snapshot, 0.0);
}

}  // namespace

double OutcomeSO::GetIncomeChangeAmount(const OutcomeAmountInputs& in) const {
  if (IsWarLost(in)) return IncomeChange;
  const double s = NonNegative(in.savedMoney);
  if (IsIncomeRatio) return s * IncomeChange / 100.0;
  const double x = IncomeChange * static_cast<double>(in.balanceRatio);
  // A gain has a floor but no ceiling: with 1000 saved, 10 is raised to about 40 while 5000 stays.
  if (x > 0) return std::max(x, static_cast<double>(MIN_INCOME_MODIFIER_PERCENT) * s);
  // A loss has both bounds: with 1000 saved, -10 becomes about -40 and -2000 about -900.
  if (x < 0)
    return std::clamp(x, -static_cast<double>(MAX_INCOME_LOSS_PERCENT) * s,
                      -static_cast<double>(MIN_INCOME_MODIFIER_PERCENT) * s);
  return 0;
}

double OutcomeSO::GetPopulationChangeAmount(const OutcomeAmountInputs& in) const {
  if (IsWarLost(in) || (in.selectedAction && in.selectedAction->IsLoanTitle())) return PopulationChange;
  const double p = NonNegative(in.savedPopulation);
  if (IsPopulationRatio) return p * PopulationChange / 100.0;
  const double x = PopulationChange * static_cast<double>(in.balanceRatio);
  // Level 1 has the lower band: for 1000 people a gain lies within about 20 to 400, elsewhere
  // within 50 to 600.
  if (in.landLevel == 1)
    return _GetClampedPopulationChange(x, MIN_POP_MODIFIER_PERCENT_L1, MAX_POP_MODIFIER_PERCENT_L1, p);
  return _GetClampedPopulationChange(x, MIN_POP_MODIFIER_PERCENT, MAX_POP_MODIFIER_PERCENT, p);
}

double OutcomeSO::_GetClampedPopulationChange(double initialChange, float minPercent, float maxPercent,
                                              double savedPopulation) {
  const double p = NonNegative(savedPopulation);
  const double lo = static_cast<double>(minPercent) * p;
  const double hi = static_cast<double>(maxPercent) * p;
  if (initialChange > 0) return std::clamp(initialChange, lo, hi);
  // Negating the bounds swaps their order, and clamp needs the lower one first.
  if (initialChange < 0) return std::clamp(initialChange, -hi, -lo);
  return 0;
}

int OutcomeSO::GetHappinessChangeAmount(bool /*isChanging*/, const OutcomeAmountInputs& in) const {
  const int v = HappinessChange;
  // Early on the mood bands below are skipped: 12 stays 12, -12 becomes -5.
  if (in.actionCount < EARLY_GAME_ACTION_COUNT_CAP)
    return v >= 0 ? v : std::max(v, EARLY_GAME_HAPPINESS_LOSS_CLAMP);
  if (v == 0) return 0;
  const int t = in.totalHappiness;
  int r = v;
  if (t < HAPPINESS_LOW_THRESHOLD) {
    // At a total of 20, 4 becomes 11 and -10 becomes -7.
    r = v > 0 ? v + HAPPINESS_LOW_STATE_NERF : v + HAPPINESS_LOW_STATE_BONUS;
  } else if (t <= HAPPINESS_HIGH_THRESHOLD) {
    r = v > 0 ? v + HAPPINESS_NEUTRAL_STATE_MODIFIER : v - HAPPINESS_NEUTRAL_STATE_MODIFIER;
  } else {
    r = v > 0 ? v - HAPPINESS_LOW_STATE_BONUS : v - HAPPINESS_LOW_STATE_NERF;
  }
  // The shift may not cancel or flip the sign: -2 in the low state would reach 1 and is held at
  // -1.
  return v > 0 ? std::max(r, 1) : std::min(r, -1);
}

int OutcomeSO::GetBaseIncomeChange() const {
  const int b = BaseIncomeChange;
  if (b >= 0) return b;
  // The cast drops the fraction, so -5 gives -2; -1 would give 0, which the next line turns back
  // into -1.
  const int r = static_cast<int>(static_cast<float>(b) * BASE_INCOME_LOSS_MODIFIER);
  return std::min(r, -1);
}

int OutcomeSO::GetBasePopulationChange() const {
  const int b = BasePopulationChange;
  if (b < 0) return std::min(static_cast<int>(static_cast<float>(b) * BASE_POPULATION_LOSS_MODIFIER), -1);
  if (b == 0) return 0;
  return std::max(static_cast<int>(static_cast<float>(b) * BASE_POPULATION_GAIN_MODIFIER), b);
}
