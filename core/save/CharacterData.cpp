#include "core/save/CharacterData.h"

#include "core/util/Utility.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

CharacterData::CharacterData(std::string name, std::string surname, bool isMale, std::int32_t iconIndex,
                             std::int32_t age, bool isKing, bool isDead, bool isPartner,
                             std::int32_t partnerID, std::int32_t titleID)
    : Name(std::move(name)),
      Surname(std::move(surname)),
      IsMale(isMale),
      IconIndex(iconIndex),
      Age(age),
      IsKing(isKing),
      IsDead(isDead),
      IsPartner(isPartner),
      PartnerID(partnerID),
      TitleID(titleID),
      Stat(save::New<CharacterStat>(CharacterStat::Rolled())) {
  const int r = Utility::GetRandomInt(0, 100);
  DeadAge = r <= 69 ? Utility::GetRandomInt(62, 74) : Utility::GetRandomInt(75, 85);
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<CharacterData>::Describe(eng::ClassMap<CharacterData>& m) {
  using T = CharacterData;
  m.Type("CharacterData");
  m.Field("Name", &T::Name);
  m.Field("Surname", &T::Surname);
  m.Field("IsMale", &T::IsMale);
  m.Field("IconIndex", &T::IconIndex);  // portrait set of that sex; -1 and -2: enemy kings
  m.Field("Age", &T::Age);              // years, one per in-game new year
  m.Field("DeadAge", &T::DeadAge);      // age from which the death card may come (62..84)
  m.Field("IsKing", &T::IsKing);
  m.Field("IsDead", &T::IsDead);
  m.Field("IsPartner", &T::IsPartner);
  m.Field("PartnerID", &T::PartnerID);  // for a spouse, the ID of the blood member; -1 otherwise
  m.Field("TitleID", &T::TitleID);      // a title value by sex, NONE 0 .. KING/QUEEN 6
  m.Field("Stat", &T::Stat);
}
