#pragma once
// The saved order of one village trade building.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/OrderState.h"
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class TycoonOrderData : public BaseData {
 public:
  OrderState CurrentOrderState = OrderState::Order_Waiting;
  save::String ID;
  std::int32_t IconIndex = 0;
  std::int32_t IconBGIndex = 0;
  std::int32_t OrderAmount = 0;
  std::int32_t RewardAmount = 0;
  std::int32_t BubbleListIndex = 0;
  bool IsSpecialOrder = false;
  float WaitingTime = 0;
  std::int32_t CollectedAmount = 0;

  // Order_Waiting, the empty string, zeros and false; runs the migration.
  TycoonOrderData();

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of TycoonOrderData.cpp.
template <>
struct eng::ClassMapOf<TycoonOrderData> {
  static void Describe(eng::ClassMap<TycoonOrderData>& m);
};
