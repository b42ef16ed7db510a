#pragma once
// The saved missions: holders in play order, waiting event missions and the
// mission counters.
#include <cstdint>

#include "core/save/BaseData.h"
#include "core/save/MissionHolder.h"
#include "core/save/MissionTimeHolder.h"
#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class MissionData : public BaseData {
 public:
  save::List<save::Ptr<MissionHolder>> MissionHolderList;
  save::List<save::Ptr<MissionTimeHolder>> MissionHolderTimeList;
  save::List<bool> IsEventMissionRaiseList;
  bool IsMissionCompleted = false;
  float NextMissionTimer = 0;
  std::int32_t CompleteStoneOrderCount = 0;
  std::int32_t CompleteFoodOrderCount = 0;
  std::int32_t CompleteMissionCount = 0;
  std::int32_t TotalCompleteMissionCount = 0;
  std::int32_t TotalUsedSpin = 0;
  std::int32_t TotalUsedRaid = 0;
  std::int32_t TotalUsedSteal = 0;
  std::int32_t TotalUsedShield = 0;
  float MissionMultiplier = 0;
  float MissionMultiplierCount = 0;
  save::List<save::Ptr<MissionHolder>> _searchedMission;

  // Three empty lists, numbers and flags zero; runs the migration.
  MissionData();

  const eng::ClassInfo& RecordClass() const override;
  const void* RecordObject() const override { return this; }
};

// The field table, described at the bottom of MissionData.cpp.
template <>
struct eng::ClassMapOf<MissionData> {
  static void Describe(eng::ClassMap<MissionData>& m);
};
