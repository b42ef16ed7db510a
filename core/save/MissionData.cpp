#include "core/save/MissionData.h"

#include "core/save/SaveClassMaps.h"

MissionData::MissionData()
    : MissionHolderList(save::NewList<save::Ptr<MissionHolder>>()),
      MissionHolderTimeList(save::NewList<save::Ptr<MissionTimeHolder>>()),
      IsEventMissionRaiseList(save::NewList<bool>()) {
  CheckNewFields();
}

const eng::ClassInfo& MissionData::RecordClass() const {
  return eng::ClassMap<MissionData>::Info();
}
