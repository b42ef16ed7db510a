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
  // share (each part cut to a whole number); an amount above the kingdom's
  // total empties every land. OnMoneyChanged (OnPopulationChanged) is raised
  // once more at the end. A land keeps at least its minimum population.
  static void DeductMoneyAmountProportionally(KingdomFamily family, double amount);
  static void DeductPopulationAmountProportionally(KingdomFamily family, double amount);

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of ResourceData.cpp.
template <>
struct eng::ClassMapOf<ResourceData> {
  static void Describe(eng::ClassMap<ResourceData>& m);
};
