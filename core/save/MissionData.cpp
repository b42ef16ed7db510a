/*
 * Sets up the mission record and maps its members to the names used in the save. A new record gets
 * its lists first and then goes through the migration check, while the counters keep their zero
 * defaults from the header. RecordClass gives the serializer the table described at the end.
 */
#include "core/save/MissionData.h"

#include "engine/serial/ClassMap.h"
#include "engine/serial/nrbf/Codec.h"

// The lists are created before the body runs, so CheckNewFields finds them in place.
// _searchedMission gets no list here, so check it before use.
MissionData::MissionData()
    : MissionHolderList(save::NewList<save::Ptr<MissionHolder>>()),
      MissionHolderTimeList(save::NewList<save::Ptr<MissionTimeHolder>>()),
      IsEventMissionRaiseList(save::NewList<bool>()) {
  CheckNewFields();
}

const eng::ClassInfo& MissionData::RecordClass() const {
  return eng::ClassMap<MissionData>::Info();
}

// --- field table: the save file's class and field names, in declaration order ---

void eng::ClassMapOf<MissionData>::Describe(eng::ClassMap<MissionData>& m) {
  using T = MissionData;
  // The quoted names are the save format: a member may be renamed in C++, but changing its string
  // would break the match with existing saves.
  m.Type("MissionData").Base<BaseData>();
  m.Field("MissionHolderList", &T::MissionHolderList);
  m.Field("MissionHolderTimeList", &T::MissionHolderTimeList);
  m.Field("IsEventMissionRaiseList", &T::IsEventMissionRaiseList);  // one flag per event mission row
  m.Field("IsMissionCompleted", &T::IsMissionCompleted);
  m.Field("NextMissionTimer", &T::NextMissionTimer);
  m.Field("CompleteStoneOrderCount", &T::CompleteStoneOrderCount);
  m.Field("CompleteFoodOrderCount", &T::CompleteFoodOrderCount);
  m.Field("CompleteMissionCount", &T::CompleteMissionCount);
  m.Field("TotalCompleteMissionCount", &T::TotalCompleteMissionCount);
  m.Field("TotalUsedSpin", &T::TotalUsedSpin);
  m.Field("TotalUsedRaid", &T::TotalUsedRaid);
  m.Field("TotalUsedSteal", &T::TotalUsedSteal);
  m.Field("TotalUsedShield", &T::TotalUsedShield);
  m.Field("MissionMultiplier", &T::MissionMultiplier);
  m.Field("MissionMultiplierCount", &T::MissionMultiplierCount);
  // The leading underscore is part of the saved name.
  m.Field("_searchedMission", &T::_searchedMission);
}
