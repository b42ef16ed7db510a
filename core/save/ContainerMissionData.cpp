#include "core/save/ContainerMissionData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<ContainerMissionData>::Describe(eng::ClassMap<ContainerMissionData>& m) {
  using T = ContainerMissionData;
  m.Type("ContainerMissionData");
  m.Field("Description", &T::Description);  // may hold "***" and "**" for a kingdom name
  m.Field("TargetCount", &T::TargetCount);
  m.Field("Reward", &T::Reward);
  m.Field("TargetType", &T::TargetType);  // member names of the mission enums, as text
  m.Field("MissionType", &T::MissionType);
  m.Field("VehicleType", &T::VehicleType);
  m.Field("StateType", &T::StateType);
  m.Field("Family", &T::Family);              // a KingdomFamily name; DERADUR where no kingdom is meant
  m.Field("MissionLevel", &T::MissionLevel);  // carried, not read
  m.Field("GemNeed", &T::GemNeed);
  m.Field("SkipItCost", &T::SkipItCost);
  m.Field("AdditionUpgrade", &T::AdditionUpgrade);  // 1: progress counted from a baseline (CurrentValue)
  m.Field("CurrentValue", &T::CurrentValue);        // the baseline of an addition mission
  // decision card raised when the card opens; -1 for none
  m.Field("MissionActionIndex", &T::MissionActionIndex);
  m.Field("Checked", &T::Checked);  // opened once (baseline taken)
  m.Field("EventId", &T::EventId);  // the mission's id: key of its text, start flag and analytics
}
