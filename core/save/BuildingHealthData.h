#pragma once
// Health of one raided building of a land.
#include <cstdint>

#include "engine/serial/FieldTypes.h"

class BuildingHealthData {
 public:
  std::int32_t maxHealth = 0;
  std::int32_t currentHealth = 0;

  BuildingHealthData() = default;
  BuildingHealthData(std::int32_t current, std::int32_t maximum)
      : maxHealth(maximum), currentHealth(current) {}

  bool isDestroyed() const { return currentHealth <= 0; }
};

// The field table, described at the bottom of BuildingHealthData.cpp.
template <>
struct eng::ClassMapOf<BuildingHealthData> {
  static void Describe(eng::ClassMap<BuildingHealthData>& m);
};
