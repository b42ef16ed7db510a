#pragma once
// One mission row of the content tables. Held by reference from the saved
// mission holders, so the columns the missions rewrite travel with the save.
#include <cstdint>

#include "core/save/SaveTypes.h"
#include "engine/serial/FieldTypes.h"

class ContainerMissionData {
 public:
  save::String Description;
  double TargetCount = 0;
  std::int32_t Reward = 0;
  save::String TargetType;
  save::String MissionType;
  save::String VehicleType;
  save::String StateType;
  save::String Family;
  std::int32_t MissionLevel = 0;
  std::int32_t GemNeed = 0;
  std::int32_t SkipItCost = 0;
  std::int32_t AdditionUpgrade = 0;
  double CurrentValue = 0;
  std::int32_t MissionActionIndex = 0;
  bool Checked = false;
  std::int32_t EventId = 0;
};

// The field table, described at the bottom of ContainerMissionData.cpp.
template <>
struct eng::ClassMapOf<ContainerMissionData> {
  static void Describe(eng::ClassMap<ContainerMissionData>& m);
};
