/*
 * Sets the starting values of a family record and lists its fields for the save file.
 */
#include "core/save/FamilyData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// Both lists start empty rather than null. A migration copies these values for names an older file
// lacks: without FamilyCutThreshold in its name list, the record gets 30.
FamilyData::FamilyData()
    : KingdomName(std::string("Deradur")),
      Nodes(save::NewList<save::Ptr<NodeData>>()),
      FamilyCutThreshold(30),
      JobUsedList(save::NewList<bool>()) {}

const eng::ClassInfo& FamilyData::RecordClass() const {
  return eng::ClassMap<FamilyData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<FamilyData>::Describe(eng::ClassMap<FamilyData>& m) {
  using T = FamilyData;
  m.Type("FamilyData").Base<BaseData>();
  m.Field("KingdomName", &T::KingdomName);
  m.Field("Nodes", &T::Nodes);
  m.Field("FamilyCutThreshold", &T::FamilyCutThreshold);
  m.Field("JobUsedList", &T::JobUsedList);
  m.Field("IsKingMale", &T::IsKingMale);
}
