#include "core/save/CharacterStat.h"

#include "core/util/Utility.h"

CharacterStat::CharacterStat(std::int32_t iqPower, std::int32_t influencePower, std::int32_t militaryPower)
    : IQPower(iqPower), InfluencePower(influencePower), MilitaryPower(militaryPower) {}

CharacterStat CharacterStat::Rolled() {
  CharacterStat s;
  s.IQPower = Utility::GetRandomInt(40, 80);
  s.InfluencePower = Utility::GetRandomInt(40, 80);
  s.MilitaryPower = Utility::GetRandomInt(40, 80);
  return s;
}
