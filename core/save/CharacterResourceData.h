/*
 * Carries three plain integers that the field table reaches by member pointer, so the save code
 * goes past the getters and setters. A default-made object contributes nothing until it is filled.
 */
#pragma once
// A family member's per-second contributions.
#include <cstdint>

#include "engine/serial/FieldTypes.h"

class CharacterResourceData {
 public:
  std::int32_t IncomePerSeconds = 0;
  std::int32_t HappinessPerSeconds = 0;
  std::int32_t PopulationPerSeconds = 0;

  CharacterResourceData() = default;
  // The three arguments share one type, so a swapped pair still compiles: (5, 2, 1) means income
  // 5, happiness 2, population 1.
  CharacterResourceData(std::int32_t incomePerSeconds, std::int32_t happinessPerSecond,
                        std::int32_t populationPerSeconds)
      : IncomePerSeconds(incomePerSeconds),
        HappinessPerSeconds(happinessPerSecond),
        PopulationPerSeconds(populationPerSeconds) {}

  std::int32_t GetIncome() const { return IncomePerSeconds; }
  // Replaces the amount without a range check; a negative value is kept.
  void SetIncome(std::int32_t value) { IncomePerSeconds = value; }
  std::int32_t GetHappiness() const { return HappinessPerSeconds; }
  void SetHappiness(std::int32_t value) { HappinessPerSeconds = value; }
  std::int32_t GetPopulation() const { return PopulationPerSeconds; }
  void SetPopulation(std::int32_t value) { PopulationPerSeconds = value; }
};

// The field table, described at the bottom of CharacterResourceData.cpp.
template <>
struct eng::ClassMapOf<CharacterResourceData> {
  static void Describe(eng::ClassMap<CharacterResourceData>& m);
};
