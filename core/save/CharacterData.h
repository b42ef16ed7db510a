#pragma once
// The person of a family member, and the record of an enemy kingdom's king.
#include <cstdint>

#include "core/save/CharacterStat.h"
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class CharacterData {
 public:
  save::String Name;
  save::String Surname;
  bool IsMale = false;
  std::int32_t IconIndex = 0;
  std::int32_t Age = 0;
  std::int32_t DeadAge = 0;
  bool IsKing = false;
  bool IsDead = false;
  bool IsPartner = false;
  std::int32_t PartnerID = 0;
  std::int32_t TitleID = 0;
  save::Ptr<CharacterStat> Stat;

  // All zero: the state of an object the save reader fills.
  CharacterData() = default;
  // Stores the arguments, rolls a new CharacterStat, then the death age: 70 in
  // 100 from 62..73, otherwise from 75..84.
  CharacterData(std::string name, std::string surname, bool isMale, std::int32_t iconIndex, std::int32_t age,
                bool isKing, bool isDead, bool isPartner, std::int32_t partnerID, std::int32_t titleID);
};

// The field table, described at the bottom of CharacterData.cpp.
template <>
struct eng::ClassMapOf<CharacterData> {
  static void Describe(eng::ClassMap<CharacterData>& m);
};
