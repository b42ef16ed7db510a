#pragma once
// Prestige tuning of the save.
#include "core/save/BaseData.h"
#include "engine/serial/FieldTypes.h"

class PrestigeData : public BaseData {
 public:
  float LAND_INCREASE = 0.15f;

  // Does not run the migration.
  PrestigeData() = default;

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of PrestigeData.cpp.
template <>
struct eng::ClassMapOf<PrestigeData> {
  static void Describe(eng::ClassMap<PrestigeData>& m);
};
