#include "core/save/CharacterData.h"

#include "core/util/Utility.h"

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
