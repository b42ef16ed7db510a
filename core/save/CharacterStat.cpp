/*
 * Makes a person's three attributes from given values or from random draws, and names them for the
 * save file. Given values are stored without clamping.
 */
#include "core/save/CharacterStat.h"

#include "core/util/Utility.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

CharacterStat::CharacterStat(std::int32_t iqPower, std::int32_t influencePower, std::int32_t militaryPower)
    : IQPower(iqPower), InfluencePower(influencePower), MilitaryPower(militaryPower) {}

CharacterStat CharacterStat::Rolled() {
  CharacterStat s;
  // The upper bound is exclusive, so 80 is not drawn. Each attribute has its own draw, so one
  // person may get 41, 79 and 60.
  s.IQPower = Utility::GetRandomInt(40, 80);
  s.InfluencePower = Utility::GetRandomInt(40, 80);
  s.MilitaryPower = Utility::GetRandomInt(40, 80);
  return s;
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<CharacterStat>::Describe(eng::ClassMap<CharacterStat>& m) {
  m.Type("CharacterStat");
  m.Field("IQPower", &CharacterStat::IQPower);
  m.Field("InfluencePower", &CharacterStat::InfluencePower);
  m.Field("MilitaryPower", &CharacterStat::MilitaryPower);
}
