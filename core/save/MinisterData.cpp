#include "core/save/MinisterData.h"

#include <vector>

#include "core/save/SaveClassMaps.h"
#include "core/util/Utility.h"

MinisterData::MinisterData()
    : EconomyUnlockLimit(50000),
      MilitaryUnlockLimit(250000),
      InteriorUnlockLimit(5000),
      DiplomacyUnlockLimit(1000000),
      ReligionUnlockLimit(5000000) {}

bool MinisterData::IsAssignedMinister(const NodeData* node) const {
  if (node == nullptr) return false;
  return Economy.get() == node || Military.get() == node || Interior.get() == node ||
         Diplomacy.get() == node || Religion.get() == node;
}

save::Ptr<NodeData> MinisterData::GetRandomMinister() const {
  std::vector<save::Ptr<NodeData>> filled;
  for (const auto* post : {&Economy, &Military, &Interior, &Diplomacy, &Religion}) {
    if (*post) filled.push_back(*post);
  }
  if (filled.empty()) return nullptr;
  return filled[static_cast<std::size_t>(Utility::GetRandomInt(0, static_cast<int>(filled.size())))];
}

int MinisterData::GetMinisterLevel() const {
  return static_cast<int>(IsEconomyUnlocked) + static_cast<int>(IsMilitaryUnlocked) +
         static_cast<int>(IsInteriorUnlocked) + static_cast<int>(IsDiplomacyUnlocked) +
         static_cast<int>(IsReligionUnlocked);
}

const eng::ClassInfo& MinisterData::RecordClass() const {
  return eng::ClassMap<MinisterData>::Info();
}
