#pragma once
// The dynasty root of the save.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/NodeData.h"
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class FamilyData : public BaseData {
 public:
  save::String KingdomName;
  save::List<save::Ptr<NodeData>> Nodes;
  std::int32_t FamilyCutThreshold = 0;
  save::List<bool> JobUsedList;
  bool IsKingMale = false;

  // "Deradur", no members, cut threshold 30; does not run the migration.
  FamilyData();

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of FamilyData.cpp.
template <>
struct eng::ClassMapOf<FamilyData> {
  static void Describe(eng::ClassMap<FamilyData>& m);
};
