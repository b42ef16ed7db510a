#pragma once
// Kingdom-wide saved values: the running loan, resource-mission counters and
// the percentage bonuses of village technology.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/KingdomFamily.h"
#include "engine/serial/FieldTypes.h"
#include "engine/time/DateTime.h"

class ResourceData : public BaseData {
 public:
  bool HasLoan = false;
  eng::DateTime LoanEndData;
  double LoanAmount = 0;
  bool IsAdditionMoneyActive = false;
  bool IsAdditionPopulationActive = false;
  bool IsAdditionHappinessActive = false;
  double AdditionMoney = 0;
  double AdditionPopulation = 0;
  std::int32_t AdditionHappiness = 0;
  bool HasPopulationIncreaseEvent = false;
  float IncomePerSecPercentageIncrease = 0;
  float PopulationPerSecPercentageIncrease = 0;
  float AttackChancePercentageIncrease = 0;

  // All false, zero and the zero date; runs the migration.
  ResourceData();

  // Kingdom totals over the lands of the loaded game's map, in map order:
  // the sums of money and of population (0 for a kingdom without lands) and
  // the average happiness with the fraction dropped (0 without lands).
  static double GetTotalMoney(KingdomFamily family);
  static double GetTotalPopulation(KingdomFamily family);
  static std::int32_t GetTotalHappiness(KingdomFamily family);

  // Takes the amount from the kingdom's lands in proportion to each land's
  // share of the kingdom's total, worked out against the total before any
  // change: share = (value / total) x amount, cut toward zero to a 32-bit whole
  // number (saturating; not-a-number counts as 0), paid through AddToMoney
  // (AddToPopulation), so each paying land raises its event. An amount above
  // the total empties the lands instead, without their events: money to 0,
  // population to its minimum. OnMoneyChanged (OnPopulationChanged) is raised
  // once more at the end, whatever happened.
  // A total of 0 or less never has shares: an amount not above it changes no
  // land. A kingdom in debt (total below 0) is not raised by spending: an
  // amount of 0 or less changes no land, and emptying leaves an indebted land
  // its debt (each land keeps the smaller of its money and 0).
  static void DeductMoneyAmountProportionally(KingdomFamily family, double amount);
  static void DeductPopulationAmountProportionally(KingdomFamily family, double amount);

  // The player's (DERADUR) total money covers the price: price <= total.
  static bool IsAffordable(double price);

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of ResourceData.cpp.
template <>
struct eng::ClassMapOf<ResourceData> {
  static void Describe(eng::ClassMap<ResourceData>& m);
};
