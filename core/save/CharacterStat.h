#pragma once
// The three attributes of a person, each kept within 0..100 by their changers.
#include <cstdint>

#include "engine/serial/FieldTypes.h"

class CharacterStat {
 public:
  std::int32_t IQPower = 0;
  std::int32_t InfluencePower = 0;
  std::int32_t MilitaryPower = 0;

  // All zero: the state of an object the save reader fills.
  CharacterStat() = default;
  CharacterStat(std::int32_t iqPower, std::int32_t influencePower, std::int32_t militaryPower);
  // The game's parameterless construction: IQ, influence and military drawn in
  // that order, each from 40..79.
  static CharacterStat Rolled();
};

// The field table, described at the bottom of CharacterStat.cpp.
template <>
struct eng::ClassMapOf<CharacterStat> {
  static void Describe(eng::ClassMap<CharacterStat>& m);
};
