#pragma once
// Health of one raided building of a land.
#include <cstdint>

class BuildingHealthData {
 public:
  std::int32_t maxHealth = 0;
  std::int32_t currentHealth = 0;

  BuildingHealthData() = default;
  BuildingHealthData(std::int32_t current, std::int32_t maximum)
      : maxHealth(maximum), currentHealth(current) {}

  bool isDestroyed() const { return currentHealth <= 0; }
};
