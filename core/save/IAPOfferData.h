#pragma once
// Counters of one purchase offer.
#include <cstdint>

#include "core/save/BaseData.h"
#include "engine/serial/FieldTypes.h"

class IAPOfferData : public BaseData {
 public:
  std::int32_t offeredShowCount = 0;
  std::int32_t offeredDoneCount = 0;
  std::int32_t offeredClickCount = 0;

  // Zeros; runs the migration.
  IAPOfferData();

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of IAPOfferData.cpp.
template <>
struct eng::ClassMapOf<IAPOfferData> {
  static void Describe(eng::ClassMap<IAPOfferData>& m);
};
