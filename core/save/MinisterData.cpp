/*
 * Answers questions about the cabinet and ties its fields to their names in the save. Holders and
 * unlock flags are separate state: the membership test and the random pick look only at the
 * holders, while the level looks only at the flags. The constructor supplies the starting limits,
 * and the field table at the end is what RecordClass hands to the serializer.
 */
#include "core/save/MinisterData.h"

#include <vector>

#include "core/util/Utility.h"
#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// Replaces the zero defaults of the header. The limits do not rise in post order: interior has the
// lowest, 5,000, and religion the highest.
MinisterData::MinisterData()
    : EconomyUnlockLimit(50000),
      MilitaryUnlockLimit(250000),
      InteriorUnlockLimit(5000),
      DiplomacyUnlockLimit(1000000),
      ReligionUnlockLimit(5000000) {}

// Null is turned away first, since a vacant post also holds null and would otherwise match.
bool MinisterData::IsAssignedMinister(const NodeData* node) const {
  if (node == nullptr) return false;
  return Economy.get() == node || Military.get() == node || Interior.get() == node ||
         Diplomacy.get() == node || Religion.get() == node;
}

save::Ptr<NodeData> MinisterData::GetRandomMinister() const {
  std::vector<save::Ptr<NodeData>> filled;
  // Goes through pointers to the posts, so only filled ones are copied into the list.
  for (const auto* post : {&Economy, &Military, &Interior, &Diplomacy, &Religion}) {
    if (*post) filled.push_back(*post);
  }
  // Must come before the draw, as an empty list has no valid index.
  if (filled.empty()) return nullptr;
  // The size is passed as the upper bound, so this relies on the draw excluding it; with three
  // holders the valid indices are 0 to 2.
  return filled[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(filled.size())))];
}

// Each flag adds 0 or 1, so an unlocked but vacant post still counts.
int MinisterData::GetMinisterLevel() const {
  return static_cast<int>(IsEconomyUnlocked) + static_cast<int>(IsMilitaryUnlocked) +
         static_cast<int>(IsInteriorUnlocked) + static_cast<int>(IsDiplomacyUnlocked) +
         static_cast<int>(IsReligionUnlocked);
}

const eng::ClassInfo& MinisterData::RecordClass() const {
  return eng::ClassMap<MinisterData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<MinisterData>::Describe(eng::ClassMap<MinisterData>& m) {
  using T = MinisterData;
  m.Type("MinisterData").Base<BaseData>();
  m.Field("Economy", &T::Economy);  // the five posts: the member holding each, or null
  m.Field("Military", &T::Military);
  m.Field("Interior", &T::Interior);
  m.Field("Diplomacy", &T::Diplomacy);
  m.Field("Religion", &T::Religion);
  m.Field("IsEconomyUnlocked", &T::IsEconomyUnlocked);
  m.Field("IsMilitaryUnlocked", &T::IsMilitaryUnlocked);
  m.Field("IsInteriorUnlocked", &T::IsInteriorUnlocked);
  m.Field("IsDiplomacyUnlocked", &T::IsDiplomacyUnlocked);
  m.Field("IsReligionUnlocked", &T::IsReligionUnlocked);
  m.Field("EconomyUnlockLimit", &T::EconomyUnlockLimit);  // population at which each post unlocks
  m.Field("MilitaryUnlockLimit", &T::MilitaryUnlockLimit);
  m.Field("InteriorUnlockLimit", &T::InteriorUnlockLimit);
  m.Field("DiplomacyUnlockLimit", &T::DiplomacyUnlockLimit);
  m.Field("ReligionUnlockLimit", &T::ReligionUnlockLimit);
}
