#include "core/save/FamilyData.h"

#include "core/save/SaveClassMaps.h"

FamilyData::FamilyData()
    : KingdomName(std::string("Deradur")),
      Nodes(save::NewList<save::Ptr<NodeData>>()),
      FamilyCutThreshold(30),
      JobUsedList(save::NewList<bool>()) {}

const eng::ClassInfo& FamilyData::RecordClass() const {
  return eng::ClassMap<FamilyData>::Info();
}
