#pragma once
// The age classes of a family member; the portrait follows the class.
#include <cstdint>

enum class AgeClass : std::int32_t { BABY = 0, CHILD = 1, TEENAGER = 2, ADULT = 3, OLD = 4 };

// 0 to 5 BABY, 6 to 14 CHILD, 15 to 17 TEENAGER, 18 to 59 ADULT, 60 and over OLD.
constexpr AgeClass AgeClassOf(int age) {
  if (age <= 5) return AgeClass::BABY;
  if (age <= 14) return AgeClass::CHILD;
  if (age <= 17) return AgeClass::TEENAGER;
  if (age <= 59) return AgeClass::ADULT;
  return AgeClass::OLD;
}
